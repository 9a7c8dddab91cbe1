/*
 * Builds an electric motor from two bent side plates, a box body, a switch lever, two bosses and
 * an output rod. The CM3 constructor adds the pieces, links them to one another and to the motor,
 * pivots the lever on the body, and finally threads the rod through both bosses. The plates and
 * bosses are each one class used twice, told apart by a stored side or end that steers their
 * mounting and is saved with them. Holes are found by index, so the set-up counts, placing methods
 * and constructor depend on the same numbering.
 */
#include "parts/composite/CM3.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Screw.h"
#include "framework/VirtualScrew.h"
#include "parts/composite/Clockwork.h"
#include "parts/composite/CompositePieces.h"
#include "parts/strips/SheetSetUp.h"
#include "platform/Archive.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(CM3, CMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM3_A, CMotorSheet, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM3_B, CMotorLever, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM3_C, CMotorHousing, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM3_D, CMotorRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM3_E, CMotorPiece, kVersionableSchema)

namespace
{

// The bend line of the side plates' feet, before the thickness.
constexpr double kFootLine = 1.15625;

} // namespace

CM3::CM3(CModel* model) : CMotor(model)
{
    // Without a model the motor is left with no pieces.
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* rod = AddPiece<CM3_D>(*this, model);
    CPart* pivot = AddPiece<CVirtualScrew>(*this, model);
    CPart* a1 = AddPiece<CM3_A>(*this, model, 1);
    CPart* a2 = AddPiece<CM3_A>(*this, model, -1);
    CPart* lever = AddPiece<CM3_B>(*this, model);
    CPart* body = AddPiece<CM3_C>(*this, model);
    CPart* e0 = AddPiece<CM3_E>(*this, model, 0);
    CPart* e1 = AddPiece<CM3_E>(*this, model, 1);
    // Each plate is linked to the body and to its own boss, and the body to the motor, so the
    // whole set is joined through the body.
    a1->Link(body, 1);
    a2->Link(body, 1);
    a1->Link(e0, 1);
    a2->Link(e1, 1);
    body->Link(this, 1);
    PivotLeverOn(pivot, body->GetFixingHole(), lever->GetFixingHole(), false);
    // The rod goes into the first boss before it is shifted, and only then is the second boss
    // added as a through hole.
    if (CHole* bore = MotorHoleAt(*e0, 0))
        bore->InsertOccupant(rod, 0, 0);
    rod->Translate(nullptr, 2, -2.3125f, nullptr, nullptr);
    // Through the other boss too, and through no plate.
    if (CHole* bore = MotorHoleAt(*e1, 0))
        static_cast<CScrew*>(rod)->AddThroughHole(bore);
}

// ---- side plates ----

CM3_A::CM3_A(CModel* model, CPart* motor, int side) : CMotorSheet(model)
{
    // Set before the set-up call because MountOn and CreateDefaultBends read it. The 16 matches
    // the holes in PlaceSheetHoles: 7 + 5 + 3 + 1.
    m_side = side;
    SetUpMotorPiece(*this, model, motor, kSlave, 16);
}

void CM3_A::Serialize(CArchive& ar)
{
    // The base record comes first and the side after it; reading must keep that order or the
    // values that follow are misread.
    CMotorSheet::Serialize(ar);
    if (ar.IsStoring())
        ar << m_side;
    else
        ReadPieceSide(ar, m_side);
}

int CM3_A::MountOn(CPart* motor)
{
    const double t = GetThickness();
    const int side = m_side;
    MountMotorPiece(*this, motor,
                    [&](CMatrixStack& m)
                    {
                        // The opposite shifts before and after the rotation make the plate turn
                        // about its bend line, 1.18025 from the origin, and not about the origin
                        // itself. The sign of the side turns the two plates opposite ways. The
                        // last shift is (-1.40625 - 0.048) / 2 = -0.727125.
                        m.Translate(0, float(-kFootLine - t / 2), 0);
                        m.Rotate(float(side * -90), 1, 0, 0);
                        m.Translate(0, float(t / 2 + kFootLine), 0);
                        m.Translate(0, float((-1.40625 - t) / 2), 0);
                    });
    return 1;
}

void CM3_A::CreateDefaultBends()
{
    CMotorSheet::CreateDefaultBends();
    // Uses the same line as MountOn, with the angle opposite in sign to the turn made there. The
    // two must change together.
    InsertFactoryBend(*this, 90, -kFootLine - GetThickness() / 2, m_side * 90.0);
}

void CM3_A::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(1.75, 1.0, 0.25, t, 0, std::numbers::pi / 2, outline, normals, 0, 0);
    AddOutlineArc(-1.75, 1.0, 0.25, t, std::numbers::pi / 2, std::numbers::pi, outline, normals, 0, 0);
    // The notch in the left-hand edge.
    const double notch[][4] = {{-2, 0.625, -1, 0},    {-2, 0.625, 0, -1},    {-1.75, 0.625, 0, -1},
                               {-1.75, 0.625, -1, 0}, {-1.75, -0.25, -1, 0}, {-1.75, -0.25, 0, 1},
                               {-2, -0.25, 0, 1},     {-2, -0.25, -1, 0}};
    for (const auto& p : notch)
        AddOutlinePoint(p[0], p[1], t, p[2], p[3], 0, outline, normals);
    AddOutlineArc(-1.75, -1.5, 0.25, t, std::numbers::pi, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    // The foot ends at x = 1.25 + 0.25 = 1.5, short of the plate's edge at 2; the next points step
    // the outline back out to it.
    AddOutlineArc(1.25, -1.5, 0.25, t, 3 * std::numbers::pi / 2, 2 * std::numbers::pi, outline, normals, 0,
                  0);
    AddOutlinePoint(1.5, -1.375, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(1.625, -1.1875, t, 0, -1, 0, outline, normals);
    AddOutlineArc(1.75, -0.9375, 0.25, t, 3 * std::numbers::pi / 2, 2 * std::numbers::pi, outline, normals, 0,
                  0);
    CloseOutline(outline, normals);
}

void CM3_A::PlaceSheetHoles()
{
    const double t = GetThickness();
    int i = 0;
    // Slotted holes in the foot, beyond the bend line.
    for (double x = -1.75; x <= 1.25; x += 0.5)
        if (CHole* hole = MotorHoleAt(*this, i++))
            hole->BuildContour(this, CTriplet(x, -1.5, 0), CTriplet(0, 0, 90), t, 0.09375, 90, 0, 0, 1, 0, 0);
    for (double y = -1; y <= 1; y += 0.5)
        CutMotorHole(*this, i++, 1.75, y);
    for (double x = -1.75; x <= -0.75; x += 0.5)
        CutMotorHole(*this, i++, x, 1.0);
    CutMotorHole(*this, i, 0, 0);
}

// ---- switch lever and body ----

CM3_B::CM3_B(CModel* model, CPart* motor) : CMotorLever(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 4);
}

void CM3_B::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness(), r = 0.6875, w = 0.15625;
    // The sine is w / r = 0.15625 / 0.6875, written out, so it must be changed along with either.
    // It gives the angle where an arm's edge meets the hub circle, and d, about 0.6695, is the
    // distance of that point along the arm.
    const double a = std::asin(0.22727272727272727), d = r * std::cos(a);
    AddOutlineArc(0, 0, r, t, a, std::numbers::pi / 2 - a, outline, normals, 0, 0);
    AddOutlinePoint(w, d, t, 1, 0, 0, outline, normals);
    AddOutlineArc(0, 0.9375, w, t, 0, std::numbers::pi, outline, normals, 0, 0);
    AddOutlinePoint(-w, d, t, -1, 0, 0, outline, normals);
    AddOutlineArc(0, 0, r, t, std::numbers::pi / 2 + a, std::numbers::pi - a, outline, normals, 0, 0);
    AddOutlinePoint(-d, w, t, 0, 1, 0, outline, normals);
    AddOutlineArc(-1.1875, 0, w, t, std::numbers::pi / 2, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    AddOutlinePoint(-d, -w, t, 0, -1, 0, outline, normals);
    // There is no arm on this side, so the hub arc runs unbroken from the left arm to the right
    // one.
    AddOutlineArc(0, 0, r, t, std::numbers::pi + a, 2 * std::numbers::pi - a, outline, normals, 0, 0);
    AddOutlinePoint(d, -w, t, 0, -1, 0, outline, normals);
    AddOutlineArc(1.1875, 0, w, t, 3 * std::numbers::pi / 2, std::numbers::pi / 2 + 2 * std::numbers::pi,
                  outline, normals, 0, 0);
    AddOutlinePoint(d, w, t, 0, 1, 0, outline, normals);
    CloseOutline(outline, normals);
}

void CM3_B::PlaceHoles()
{
    CutMotorHole(*this, 0, 1.1875, 0);
    CutMotorHole(*this, 1, 0, 0.9375);
    CutMotorHole(*this, 2, -1.1875, 0);
    // Index 3 is the one GetFixingIndex returns, so this hidden hole at the hub's centre is the
    // lever's pivot.
    VirtualMotorHole(*this, 3, CTriplet(0, 0, 0), GetThickness());
}

CM3_C::CM3_C(CModel* model, CPart* motor) : CMotorHousing(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 1);
}

void CM3_C::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRectangle(3.0625 - 1.6875, 0.8125, -1.6875, 0.8125 - 1.875, GetThickness(), outline, normals);
}

void CM3_C::PlaceHoles()
{
    if (CHole* hole = MotorHoleAt(*this, 0))
        hole->InitVirtual(this, CTriplet(-1.895, 0.1875, 0), CTriplet(0, 90, 0), 0, 0, 0, 0);
}

// ---- rod and bosses ----

CM3_D::CM3_D(CModel* model, CPart* motor) : CMotorRod(model)
{
    SetUpRod(model, motor, kFixed);
}

CM3_E::CM3_E(CModel* model, CPart* motor, int end) : CMotorPiece(model)
{
    m_end = end;
    SetUpMotorPiece(*this, model, motor, kSlave, 1);
}

void CM3_E::Serialize(CArchive& ar)
{
    CMotorPiece::Serialize(ar);
    if (ar.IsStoring())
        ar << m_end;
    else
        ar >> m_end;
}

int CM3_E::MountOn(CPart* motor)
{
    const int end = m_end;
    MountMotorPiece(*this, motor,
                    [&](CMatrixStack& m)
                    {
                        // End 0 is not turned and end 1 is turned by 180 degrees about x, so the
                        // final shift of 0.75 carries the two bosses to opposite sides of the
                        // body.
                        m.Translate(0.75f, 0, 0);
                        m.Rotate(float(end * 180), 1, 0, 0);
                        m.Translate(0, 0, 0.75f);
                    });
    return 1;
}

void CM3_E::PlaceHoles()
{
    // The centre is half of the length 0.3125 that DrawGeometry uses for the tube, so the bore
    // runs its full length; keep the two in step.
    VirtualMotorHole(*this, 0, CTriplet(0, 0, 0.15625), 0.3125);
}

int CM3_E::DrawGeometry(CRenderState& state)
{
    constexpr double kOuter = 0.1875, kBore = 0.0815, kLength = 0.3125;
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            gluCylinder(quadric, kOuter, kOuter, kLength, 16, 1);
            EndPrimitiveRun();
            // Turns the normals towards the axis for the second cylinder, so that the bore is lit
            // as an inner surface.
            gluQuadricOrientation(quadric, GLU_INSIDE);
            gluCylinder(quadric, kBore, kBore, kLength, 16, 1);
            EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    glPushMatrix();
    // The cylinders have no ends, so a ring is drawn at the far one. The matrix is saved and
    // restored to keep this shift from reaching later drawing.
    glTranslated(0, 0, kLength);
    DrawDisk(state, kBore, kOuter, 1, 1, 20, 0, 0);
    glPopMatrix();
    return 1;
}
