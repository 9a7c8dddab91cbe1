/*
 * Assembles a clockwork motor from its pieces and gives the plates, housing and levers their
 * shapes. The CM2 constructor passes the piece classes to BuildClockwork, and each piece's
 * constructor records its motor and attachment mode, directly or through a set-up helper. Outlines
 * and holes are laid out in the piece's own coordinates. Holes are known by index, so the hole
 * count given at set-up must cover the indexes that PlaceHoles fills.
 */
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/Clockwork.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(CM2, CClockworkMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_A, CClockworkPlate, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_B, CMotorHousing, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_C, CMotorLever, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_D, CMotorLever, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_E, CMotorChargeRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_F, CClockworkOutputRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_G, CPinion, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_H, C069a, kVersionableSchema)

namespace
{

// Side 1 gets 25 holes, side -1 gets 24 and any other value 23. Indexes 0 to 22 are the plain
// holes; PlaceHoles puts the window and the virtual holes from 23 up.
int M2PlateHoles(int side)
{
    return 23 + (side == 1 ? 2 : side == -1 ? 1 : 0);
}

} // namespace

CM2::CM2(CModel* model) : CClockworkMotor(model)
{
    // The class list is positional, and CM2_H stands before CM2_G, so the order is not
    // alphabetical.
    BuildClockwork<CM2_A, CM2_B, CM2_C, CM2_D, CM2_E, CM2_F, CM2_H, CM2_G>(model, {23, 4, 1, 24});
}

CM2_A::CM2_A(CModel* model, CPart* motor, int side) : CClockworkPlate(model)
{
    SetUpPlate(model, motor, side, M2PlateHoles(side));
}

void CM2_A::PlaceHoles()
{
    const double l = GetPlateLength(), w = GetPlateWidth(), t = GetThickness();
    int i = 0;
    // The step equals the distance between the two rows, so the loop runs twice, at the lower and
    // upper edges. The width must not be 0.5, as the step would then be zero and the loop would
    // not end. With a length of 4, x runs from -1.25 to 1.25, giving six holes a row and indexes 0
    // to 11.
    for (double y = -(w - 0.5) / 2; y <= (w - 0.5) / 2; y += w - 0.5)
        for (double x = 0.5 - (l - 0.5) / 2; x <= (l - 0.5) / 2 - 0.5; x += 0.5)
            CutMotorHole(*this, i++, x, y);
    for (double x : {-1.75, 1.75})
        for (double y = -1.25; y <= 1.25; y += 0.5)
        {
            // Leaves out (1.75, -0.25), so the columns hold six and five holes. After twelve in
            // the rows that makes 23, and the next free index is 23, as the code below expects.
            if (x > 0 && std::fabs(y + 0.25) < 1e-5)
                continue;
            CutMotorHole(*this, i++, x, y);
        }
    if (m_side == 1)
    {
        // The window with rounded corners, cut as drawn.
        if (CHole* window = MotorHoleAt(*this, 23))
        {
            window->InitCutout(this);
            COutline& contour = window->GetContour();
            CPointArray& normals = window->GetNormals();
            // The angles fall from arc to arc, so the window is traced clockwise, against the
            // direction of the outer outlines. It spans x 0.453125 to 0.875 and y -0.046875 to
            // 0.375. The next arc starts at 2 pi and not 0, so that its angle can fall to 3 pi /
            // 2.
            AddOutlineArc(0.75, 0.25, 0.125, -t, std::numbers::pi / 2, 0, contour, normals, 16, 0);
            AddOutlineArc(0.84375, -0.015625, 0.03125, -t, 2 * std::numbers::pi, 3 * std::numbers::pi / 2,
                          contour, normals, 16, 0);
            AddOutlineArc(0.484375, -0.015625, 0.03125, -t, 3 * std::numbers::pi / 2, std::numbers::pi,
                          contour, normals, 16, 0);
            AddOutlineArc(0.578125, 0.25, 0.125, -t, std::numbers::pi, std::numbers::pi / 2, contour, normals,
                          16, 0);
            CloseOutline(contour, normals);
        }
        VirtualMotorHole(*this, 24, CTriplet(-0.3203125, -0.03125, t / 2), 0);
    }
    else if (m_side == -1)
        VirtualMotorHole(*this, 23, CTriplet(0.75, -1.25, t / 2), 0);
}

CM2_B::CM2_B(CModel* model, CPart* motor) : CMotorHousing(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 1);
}

void CM2_B::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRectangle(1.625, 1.09375, -1.625, -1.09375, GetThickness(), outline, normals);
}

void CM2_B::PlaceHoles()
{
    VirtualMotorHole(*this, 0, CTriplet(1.5, 1.0, -0.1484375), 0);
}

CM2_C::CM2_C(CModel* model, CPart* motor) : CMotorLever(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 2);
}

void CM2_C::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Each row holds a centre, a radius, a hollow flag, and start and end angles. Rows flagged
    // true turn clockwise with falling angles and form the inner fillets; the others turn
    // anticlockwise. The end arc stops at pi / 2 + 2 pi because plain pi / 2 would be less than
    // its start, 3 pi / 2, and reverse the turn.
    const SMotorArc arcs[] = {
        {0, 0, 0.25, false, std::numbers::pi / 3, 4 * std::numbers::pi / 3, 0},
        {-0.1875, -0.4375, 0.09375, false, 3 * std::numbers::pi / 4, 7 * std::numbers::pi / 4, 12},
        {0.25, -0.25, 0.125, true, 3 * std::numbers::pi / 4, 0, 12},
        {1.1, 0, 0.25, false, 3 * std::numbers::pi / 2, std::numbers::pi / 2 + 2 * std::numbers::pi, 0},
        {0.25, 0.25, 0.125, true, 2 * std::numbers::pi, 3.839724354387525, 12}};
    BuildArcOutline(arcs, GetThickness(), outline, normals);
}

void CM2_C::PlaceHoles()
{
    CutMotorHole(*this, 0, 1.1, 0);
    VirtualMotorHole(*this, 1, CTriplet(0, 0, 0), GetThickness());
}

CM2_D::CM2_D(CModel* model, CPart* motor) : CMotorLever(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 2);
}

int CM2_D::MountOn(CPart* motor)
{
    const double t = GetThickness();
    MountMotorPiece(*this, motor,
                    [&](CMatrixStack& m) { m.Translate(0.755f, -1.25f, float(t / 2 - 0.40625)); });
    return 1;
}

void CM2_D::BuildOutline(COutline& outline, CPointArray& normals)
{
    const SMotorArc arcs[] = {
        {0, 0, 0.25, false, std::numbers::pi / 2, 3 * std::numbers::pi / 2, 0},
        {0.65625, 0, 0.25, false, 3 * std::numbers::pi / 2, 2 * std::numbers::pi, 0},
        {0.997725, 0.0301125, 0.0963125, true, 3.459592653589793, 0.07679265358979315, 8},
        {1.20625, 0.0625, 0.11525, false, 3.3602926535897932, 4.493692653589793, 8},
        {1.875, 0, 0.25, false, 3 * std::numbers::pi / 2, std::numbers::pi / 2 + 2 * std::numbers::pi, 0},
        {1.404875, 0.3007, 0.1782125, true, 5.275492653589794, 3.659292653589793, 0},
        {0.9885125, 0.083775, 0.29145, false, 0.4574926535897932, 2.999692653589793, 0},
        {0.5375, 0.165625, 0.1675, true, 6.0381926535897925, 3.3865926535897932, 0},
        {0.21875, 0.09375, 0.15935, false, 0.1973926535897932, 1.3733926535897931, 0}};
    BuildArcOutline(arcs, GetThickness(), outline, normals);
}

void CM2_D::PlaceHoles()
{
    // Both holes share their centres with the rounded ends of the outline, so an end that moves
    // must take its hole with it.
    CutMotorHole(*this, 0, 0, 0);
    CutMotorHole(*this, 1, 1.875, 0);
}

CM2_E::CM2_E(CModel* model, CPart* motor) : CMotorChargeRod(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 0);
}

CM2_F::CM2_F(CModel* model, CPart* motor) : CClockworkOutputRod(model)
{
    SetUpRod(model, motor, kFree);
}

CM2_H::CM2_H(CModel* model, CPart* motor) : C069a(model, nullptr)
{
    // The base constructor is given a null motor, so the master is set here.
    m_master = motor;
    m_attachmentMode = kGrubScrew;
    if (model)
        TakeModelDefaults(model);
}

CM2_G::CM2_G(CModel* model, CPart* motor) : CPinion(model)
{
    m_attachmentMode = kFree;
    m_master = motor;
    SetUp(model);
}
