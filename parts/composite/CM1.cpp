/*
 * Builds a complete motor from plates, a housing, a lever, two rods, a pulley and a virtual pivot
 * screw. The CM1 constructor creates the pieces, links both plates and the motor to the housing,
 * then joins the other pieces through numbered holes. Those numbers tie it to the methods that
 * place the holes, so a hole that changes its index takes its joint with it. The two plates share
 * one outline through CM1Plate, and the pulley draws itself with GLU quadrics.
 */
#include "parts/composite/CM1.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/VirtualScrew.h"
#include "parts/strips/SheetSetUp.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <numbers>

TV_IMPLEMENT_DYNAMIC(CM1Plate, CMotorSheet)
TV_IMPLEMENT_SERIAL(CM1, CMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_A, CM1Plate, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_B, CM1Plate, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_C, CMotorHousing, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_D, CMotorSheet, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_E, CMotorChargeRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_F, CMotorRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM1_G, CPulley, kVersionableSchema)

namespace
{

// A standard visible (or hidden) hole cut through the piece.
void CutHole(CPart& part, int index, double x, double y, int visible)
{
    if (CHole* hole = MotorHoleAt(part, index))
        hole->BuildContour(&part, CTriplet(x, y, 0), CTriplet(0, 0, 0), part.GetThickness(), 0, 0, 0, 0,
                           visible, 0, 0);
}

// Sets up a hole with a position and a length but no contour. The motor uses such holes as seats
// for its rods, pivot and pulley; an index without a hole is skipped.
void VirtualHole(CPart& part, int index, const CTriplet& at, double length)
{
    if (CHole* hole = MotorHoleAt(part, index))
        hole->InitVirtual(&part, at, CTriplet(0, 0, 0), 0, length, 0, 0);
}

} // namespace

CM1::CM1(CModel* model) : CMotor(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* side = AddPiece<CM1_A>(*this, model);
    CPart* base = AddPiece<CM1_B>(*this, model);
    CPart* housing = AddPiece<CM1_C>(*this, model);
    CPart* lever = AddPiece<CM1_D>(*this, model);
    CPart* charge = AddPiece<CM1_E>(*this, model);
    CPart* rod = AddPiece<CM1_F>(*this, model);
    CPart* pulley = AddPiece<CM1_G>(*this, model);
    CPart* pivot = AddPiece<CVirtualScrew>(*this, model);
    side->Link(housing, 1);
    base->Link(housing, 1);
    Link(housing, 1);
    // The rod enters hole 10 first and is then slid -0.6875 along axis 2. The pulley goes on after
    // that, so it meets the rod in its shifted place.
    if (CHole* output = MotorHoleAt(*side, 10))
        output->InsertOccupant(rod, 0, 0);
    rod->Translate(nullptr, 2, -0.6875f, nullptr, nullptr);
    pulley->InsertIntoFreeHole(nullptr, rod, 0);
    pulley->Translate(nullptr, 2, -0.078125f, nullptr, nullptr);
    if (CHole* bore = MotorHoleAt(*pulley, 0))
        bore->SetVisible(0);
    // Lever hole 1 lies at the lever's origin, which makes that origin the pivot point.
    PivotLeverOn(pivot, MotorHoleAt(*side, 9), MotorHoleAt(*lever, 1), true);
    if (CHole* winding = MotorHoleAt(*side, 11))
        winding->InsertOccupant(charge, 0, 0);
    ThreadPartThroughHoles(rod);
}

// ---- the plates ----

void CM1Plate::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double l = GetLength(), w = GetWidth(), e = GetLugHeight(), t = GetThickness();
    // One lug's corners and its foot; the other three are mirrored.
    AddOutlineArc(l / 2 - 0.0625, w / 2 + e - 0.0625, 0.0625, t, 0, std::numbers::pi / 2, outline, normals, 0,
                  0);
    AddOutlineArc(l / 2 - 0.4375, w / 2 + e - 0.0625, 0.0625, t, std::numbers::pi / 2, std::numbers::pi,
                  outline, normals, 0, 0);
    // The foot is entered twice, with normals -x and +y, which keeps the corner sharp in shading.
    AddOutlinePoint(l / 2 - 0.5, w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(l / 2 - 0.5, w / 2, t, 0, 1, 0, outline, normals);
    // The quarter outline becomes a half and then the whole; only the second mirror passes true,
    // as the outline is complete with it.
    MirrorOutline(outline, normals, 1, false);
    MirrorOutline(outline, normals, 0, true);
}

CM1_A::CM1_A(CModel* model, CPart* motor) : CM1Plate(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 12);
}

int CM1_A::MountOn(CPart* motor)
{
    const double w = GetWidth(), t = GetThickness();
    MountMotorPiece(*this, motor,
                    [&](CMatrixStack& m)
                    {
                        m.Rotate(-90, 1, 0, 0);
                        m.Translate(0, float(w / 2 - 0.34375 - t / 2), float(-w / 2 - t / 2));
                    });
    return 1;
}

void CM1_A::CreateDefaultBends()
{
    CM1Plate::CreateDefaultBends();
    // Each bend lies just over half a thickness past the plate's edge, where the lugs begin: w 1.5
    // and t 0.05 give 0.7751 on either side.
    const double offset = (GetWidth() + GetThickness()) / 2 + 0.0001;
    InsertFactoryBend(*this, 90, -offset, 90);
    InsertFactoryBend(*this, 90, offset, 90);
}

void CM1_A::PlaceSheetHoles()
{
    const double w = GetWidth(), t = GetThickness();
    // y0 and y0 + s are the two lug rows, 0.171875 outside the edges. For w 1.5, y0 is -0.921875
    // and s is 1.84375, so the second row is 0.921875, equal to the loop's limit. Four holes for
    // each x fill indexes 0 to 7.
    const double y0 = 0.125 - (w / 2 + 0.296875), s = w + 0.59375 - 0.25;
    int i = 0;
    for (double x : {-1.0, 1.0})
    {
        CutHole(*this, i++, x, -0.75, 1);
        CutHole(*this, i++, x, 0.75, 1);
        // On the lugs.
        for (double y = y0; y <= w / 2 + 0.296875 - 0.125; y += s)
            CutHole(*this, i++, x, y, 1);
    }
    CutHole(*this, 8, 0, 0, 0);
    // The motor looks these up by number: 9 holds the lever's pivot, 10 the output rod and 11 the
    // charge rod.
    VirtualHole(*this, 9, CTriplet(0.96875, 0.28125, 0), t);
    VirtualHole(*this, 10, CTriplet(0.3125, -0.3125, 0), 0.08);
    VirtualHole(*this, 11, CTriplet(-0.5, 0, t / 2), 0);
}

CM1_B::CM1_B(CModel* model, CPart* motor) : CM1Plate(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 5);
}

int CM1_B::MountOn(CPart* motor)
{
    const double t = GetThickness();
    // Puts the base's lower face 0.34375 below the motor's origin; its centre lies half a
    // thickness higher.
    MountMotorPiece(*this, motor, [&](CMatrixStack& m) { m.Translate(0, 0, float(t / 2 - 0.34375)); });
    return 1;
}

void CM1_B::PlaceSheetHoles()
{
    CutHole(*this, 0, -1, -0.75, 1);
    CutHole(*this, 1, -1, 0.75, 1);
    CutHole(*this, 2, 1, -0.75, 1);
    CutHole(*this, 3, 1, 0.75, 1);
    CutHole(*this, 4, 0, 0, 0);
}

// ---- housing and lever ----

CM1_C::CM1_C(CModel* model, CPart* motor) : CMotorHousing(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 0);
}

void CM1_C::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRectangle(0.6875, 0.78125, -0.6875, -0.78125, GetThickness(), outline, normals);
}

CM1_D::CM1_D(CModel* model, CPart* motor) : CMotorSheet(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 2);
}

void CM1_D::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double w = GetWidth(), t = GetThickness();
    // The end angle has a full turn added so that the arc runs forward from 270 to 450 degrees,
    // round the outer end.
    AddOutlineArc(0.5625, 0, w / 2, t, 3 * std::numbers::pi / 2, std::numbers::pi / 2 + 2 * std::numbers::pi,
                  outline, normals, 0, 0);
    AddOutlinePoint(-0.15625, w / 2, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(-0.15625, w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.15625, -w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.15625, -w / 2, t, 0, -1, 0, outline, normals);
    CloseOutline(outline, normals);
}

void CM1_D::PlaceSheetHoles()
{
    CutHole(*this, 0, 0.5625, 0, 1);
    VirtualHole(*this, 1, CTriplet(0, 0, 0), GetThickness());
}

// ---- rods and pulley ----

CM1_E::CM1_E(CModel* model, CPart* motor) : CMotorChargeRod(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 0);
}

CM1_F::CM1_F(CModel* model, CPart* motor) : CMotorRod(model)
{
    SetUpRod(model, motor, kFixed);
}

int CM1_F::DrawGeometry(CRenderState& state)
{
    const double r = GetThickness() / 2, l = GetLength();
    DrawCylinder(state, 0, r, r, l, 0, 0, 16, 0);
    DrawDisk(state, 0, r, 1, 0, 20, 0, 0);
    glPushMatrix();
    glTranslated(0, 0, l);
    DrawDisk(state, 0, r, 1, 1, 20, 0, 0);
    glPopMatrix();
    return 1;
}

CM1_G::CM1_G(CModel* model, CPart* motor) : CPulley(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 1);
}

int CM1_G::MountOn(CPart* motor)
{
    // Records the owner without setting a position, since the constructor places the pulley on the
    // rod.
    m_master = motor;
    return 1;
}

void CM1_G::PlaceHoles()
{
    // A length of 0.1875 centred on 0.09375 spans the full depth drawn below, 0 to 2 * kHalf.
    VirtualHole(*this, 0, CTriplet(0, 0, 0.09375), 0.1875);
}

int CM1_G::DrawGeometry(CRenderState& state)
{
    constexpr double kBore = 0.04, kRim = 0.21875, kRoot = 0.109375, kHalf = 0.09375;
    GLUquadric* quadric = gluNewQuadric();
    // Nothing is drawn without a quadric; past this point the code has to reach gluDeleteQuadric.
    if (!quadric)
        return 1;
    auto run = [](auto draw)
    {
        draw();
        EndPrimitiveRun();
    };
    glPushMatrix();
    if (ApplyMainMaterial(state))
    {
        // Reversed normals suit the bore, seen from within, and the near face, whose normal has to
        // point to -z.
        gluQuadricOrientation(quadric, GLU_INSIDE);
        run([&] { gluCylinder(quadric, kBore, kBore, 2 * kHalf, 16, 1); });
        run([&] { gluDisk(quadric, kBore, kRim, 16, 1); });
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
        // Two cones form the groove: radius 0.21875 shrinks to 0.109375 at half depth and widens
        // again.
        run([&] { gluCylinder(quadric, kRim, kRoot, kHalf, 16, 1); });
        glTranslated(0, 0, kHalf);
        run([&] { gluCylinder(quadric, kRoot, kRim, kHalf, 16, 1); });
        glTranslated(0, 0, kHalf);
        run([&] { gluDisk(quadric, kBore, kRim, 16, 1); });
    }
    glPopMatrix();
    // The pop undid both shifts, so the outline pass starts from z 0 again.
    glPushMatrix();
    if (ApplyOutlineStyle(state))
    {
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        run([&] { gluDisk(quadric, kBore, kRim, 16, 1); });
        glTranslated(0, 0, kHalf);
        // Equal radii reduce the disk to a ring at the bottom of the groove.
        run([&] { gluDisk(quadric, kRoot, kRoot, 16, 1); });
        glTranslated(0, 0, kHalf);
        run([&] { gluDisk(quadric, kBore, kRim, 16, 1); });
    }
    glPopMatrix();
    gluDeleteQuadric(quadric);
    DrawHoles(state);
    return 1;
}
