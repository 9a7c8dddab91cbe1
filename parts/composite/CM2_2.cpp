/*
 * Assembles a second clockwork motor in the same way as CM2, with its own plates, housing, levers
 * and wheels. The constructor passes the piece classes by position to BuildClockwork, and the
 * pieces set their motor, attachment mode and hole count in their own constructors. Outline and
 * hole methods then describe each piece about its own origin. Hole indexes tie these steps
 * together, so a hole added to a piece also needs a larger count at set-up.
 */
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/Clockwork.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(CM2_2, CClockworkMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_A, CClockworkPlate, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_B, CMotorHousing, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_C, CMotorLever, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_D, CMotorLever, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_E, CMotorChargeRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_F, CClockworkOutputRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_G, C026y, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM2_2_H, C069a, kVersionableSchema)

CM2_2::CM2_2(CModel* model) : CClockworkMotor(model)
{
    BuildClockwork<CM2_2_A, CM2_2_B, CM2_2_C, CM2_2_D, CM2_2_E, CM2_2_F, CM2_2_H, CM2_2_G>(model,
                                                                                           {28, 0, 2, 28});
}

CM2_2_A::CM2_2_A(CModel* model, CPart* motor, int side) : CClockworkPlate(model)
{
    // Sides 1 and -1 need one hole more than the 28 plain ones, for the virtual hole at index 28.
    SetUpPlate(model, motor, side, side == 1 || side == -1 ? 29 : 28);
}

void CM2_2_A::PlaceHoles()
{
    const double l = GetPlateLength(), w = GetPlateWidth(), t = GetThickness();
    CutMotorHole(*this, 0, 1, -1);
    // Starts at 1 because index 0 is already used for the hole at (1, -1). With a length of 4.5
    // the two rows take seven holes each, indexes 1 to 14.
    int i = 1;
    for (double y = -(w - 0.5) / 2; y <= (w - 0.5) / 2; y += w - 0.5)
        for (double x = 0.5 - (l - 0.5) / 2; x <= (l - 0.5) / 2 - 0.5; x += 0.5)
            CutMotorHole(*this, i++, x, y);
    // Two passes, one for each end of the plate. The left column has five holes and the right one
    // seven, filling indexes 15 to 26 when the length is 4.5. The counter must stop there, as the
    // centre hole below has the fixed index 27.
    for (double x = -(l - 0.5) / 2; x <= (l - 0.5) / 2; x += l - 0.5)
        for (double y = -1.5; y <= 1.5; y += 0.5)
        {
            // The left-hand column leaves room at y = -1 and +1.
            if (x < 0 && std::fabs(std::fabs(y) - 1) < 1e-5)
                continue;
            CutMotorHole(*this, i++, x, y);
        }
    CutMotorHole(*this, 27, 0, 0, 0, 0.15625);
    if (m_side == 1)
        VirtualMotorHole(*this, 28, CTriplet(-0.8359375, -0.046875, t / 2), 0);
    else
        VirtualMotorHole(*this, 28, CTriplet(1, -1, 0), 0);
}

CM2_2_B::CM2_2_B(CModel* model, CPart* motor) : CMotorHousing(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 1);
}

void CM2_2_B::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The rectangle is 3.5 by 2, but its middle lies at y = 0.25, so the origin is not its centre.
    AddRectangle(1.75, 1.25, -1.75, -0.75, GetThickness(), outline, normals);
}

void CM2_2_B::PlaceHoles()
{
    // At x = 2.0 this point lies 0.25 beyond the right-hand edge of the rectangle.
    VirtualMotorHole(*this, 0, CTriplet(2.0, 0.78125, -0.0625), 0);
}

CM2_2_C::CM2_2_C(CModel* model, CPart* motor) : CMotorLever(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 3);
}

void CM2_2_C::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Arcs are joined by straight edges, so neighbouring ends must line up. The second ends at x =
    // 0.03125 + 0.0625 = 0.09375 and the third starts at 0.1875 - 0.09375 = 0.09375, which gives a
    // vertical edge down to the small tongue.
    const SMotorArc arcs[] = {
        {0, 0, 0.21875, false, std::numbers::pi / 4, 3 * std::numbers::pi / 2, 0},
        {0.03125, -0.28125, 0.0625, true, std::numbers::pi / 2, 0, 8},
        {0.1875, -0.5625, 0.09375, false, std::numbers::pi, 2 * std::numbers::pi, 8},
        {0.34375, -0.375, 0.0703125, true, std::numbers::pi, 0, 8},
        {1.1875, -0.125, 0.25, false, 3 * std::numbers::pi / 2, std::numbers::pi / 2 + 2 * std::numbers::pi,
         0},
        {0.3125, 0.125, 0.125, true, 2 * std::numbers::pi, 5 * std::numbers::pi / 4, 0}};
    BuildArcOutline(arcs, GetThickness(), outline, normals);
}

void CM2_2_C::PlaceHoles()
{
    CutMotorHole(*this, 0, 1.1875, -0.125);
    CutMotorHole(*this, 1, 0.6875, -0.125);
    VirtualMotorHole(*this, 2, CTriplet(0, 0, 0), 0);
}

CM2_2_D::CM2_2_D(CModel* model, CPart* motor) : CMotorLever(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 3);
}

int CM2_2_D::MountOn(CPart* motor)
{
    const double t = GetThickness();
    MountMotorPiece(*this, motor, [&](CMatrixStack& m) { m.Translate(1, -1, float(t / 2 - 0.40625)); });
    return 1;
}

void CM2_2_D::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Two half circles 3.8125 apart make a straight strip 0.5 wide and 4.3125 long overall; the
    // long sides are the joins between them.
    const SMotorArc arcs[] = {{0, 0, 0.25, false, std::numbers::pi, 2 * std::numbers::pi, 0},
                              {0, 3.8125, 0.25, false, 0, std::numbers::pi, 0}};
    BuildArcOutline(arcs, GetThickness(), outline, normals);
}

void CM2_2_D::PlaceHoles()
{
    CutMotorHole(*this, 0, 0, 0);
    CutMotorHole(*this, 1, 0, 3.8125);
    // Index 2 lies between the other two, 0.5 in from the far end, so the indexes do not follow
    // the order along the strip.
    CutMotorHole(*this, 2, 0, 3.3125);
}

CM2_2_E::CM2_2_E(CModel* model, CPart* motor) : CMotorChargeRod(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 0);
}

CM2_2_F::CM2_2_F(CModel* model, CPart* motor) : CClockworkOutputRod(model)
{
    SetUpRod(model, motor, kFree);
}

CM2_2_H::CM2_2_H(CModel* model, CPart* motor) : C069a(model, nullptr)
{
    m_master = motor;
    m_attachmentMode = kGrubScrew;
    if (model)
        TakeModelDefaults(model);
}

// The motor goes to the base constructor here, whereas CM2_2_H passes null and sets m_master
// itself.
CM2_2_G::CM2_2_G(CModel* model, CPart* motor) : C026y(model, motor)
{
    // The colours of the motor's own pinion entry.
    if (model)
        TakeModelDefaults(model);
}
