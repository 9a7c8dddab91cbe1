/*
 * Builds a motor with a fixed body and cap, an output rod and a control lever that pivots on a
 * hidden screw. The constructor adds the pieces, links the cap and the motor to the body, seats
 * the rod in body hole 0 and joins body hole 9 to lever hole 1 with the screw. The body and lever
 * lay out those holes themselves, so their numbering is shared with the constructor.
 */
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/VirtualScrew.h"
#include "parts/composite/PowerDrive.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(CMk2, CRuledMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMk2_A, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMk2_B, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMk2_C, CMotorSheet, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMk2_D, CMotorOutputRod, kVersionableSchema)

CMk2::CMk2(CModel* model) : CRuledMotor(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* rod = AddPiece<CMk2_D>(*this, model);
    CPart* lever = AddPiece<CMk2_C>(*this, model);
    CPart* cap = AddPiece<CMk2_B>(*this, model);
    CPart* body = AddPiece<CMk2_A>(*this, model);
    CPart* screw = AddPiece<CVirtualScrew>(*this, model);
    cap->Link(body, 1);
    Link(body, 1);
    if (CHole* output = MotorHoleAt(*body, 0))
        output->InsertOccupant(rod, 0, 0);
    // Lever hole 1 lies at the lever's own origin, so that is the point it pivots on, not the
    // visible hole at x = 1.125.
    PivotLeverOn(screw, MotorHoleAt(*body, 9), MotorHoleAt(*lever, 1), true);
}

CMk2_A::CMk2_A(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 10);
}

void CMk2_A::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    if (m_holes.size() < 10)
        return;
    const double t = GetThickness();
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.9375), CTriplet(0, 0, 0), 0, 0, 0, 0);
    // x = -0.5 gives holes 1 to 3, x = 0 gives 4 and 5, and x = 0.5 gives 6 to 8. That leaves hole
    // 9 for the lever's pivot; another row here would run into it.
    size_t i = 1;
    for (double x = -0.5; x <= 0.5; x += 0.5)
        for (double z = -0.5; z <= 0.5; z += 0.5)
        {
            // The middle of the foot has none.
            if (std::fabs(x) < 1e-5 && std::fabs(z) < 1e-5)
                continue;
            m_holes[i++]->InitVirtual(this, CTriplet(x, -1.265, z), CTriplet(90, 0, 0), 0, t, 0, 0);
        }
    m_holes[9]->InitVirtual(this, CTriplet(0, 0, -0.453125), CTriplet(0, 0, 0), 0, t, 0, 0);
}

CMk2_B::CMk2_B(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 0);
}

CMk2_C::CMk2_C(CModel* model, CPart* motor) : CMotorSheet(model)
{
    SetUpMotorPiece(*this, model, motor, kFixed, 2);
}

void CMk2_C::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double w = GetWidth(), t = GetThickness();
    constexpr double pi = std::numbers::pi;
    // A half circle about the visible hole, from 270 degrees at (1.125, -w/2) to 450 degrees at
    // (1.125, w/2). The added 2 * pi keeps the end angle above the start, so the arc bulges
    // towards +x.
    AddOutlineArc(1.125, 0, w / 2, t, 3 * pi / 2, pi / 2 + 2 * pi, outline, normals, 0, 0);
    // Each square corner is entered twice, at one position with two normals, so that both edges
    // meeting there are shaded flat.
    AddOutlinePoint(-0.15625, w / 2, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(-0.15625, w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.15625, -w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.15625, -w / 2, t, 0, -1, 0, outline, normals);
    CloseOutline(outline, normals);
}

void CMk2_C::PlaceSheetHoles()
{
    if (m_holes.size() < 2)
        return;
    const double t = GetThickness();
    m_holes[0]->BuildContour(this, CTriplet(1.125, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    // Virtual, so nothing is cut in the sheet at the pivot.
    m_holes[1]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
}

CMk2_D::CMk2_D(CModel* model, CPart* motor) : CMotorOutputRod(model)
{
    SetUpRod(model, motor, kFixed);
}

int CMk2_D::DrawGeometry(CRenderState& state)
{
    // If the material is not applied, the stub, collar and shaft are skipped, but DrawRodBody
    // below still runs.
    if (ApplyMainMaterial(state))
    {
        // GLU returns null when it runs out of memory; these parts are then left out.
        GLUquadric* quadric = gluNewQuadric();
        if (quadric)
        {
            // A stub behind the rod's start, a collar, then the shaft.
            glRotated(180, 1, 0, 0);
            gluCylinder(quadric, 0.046875, 0.046875, 0.125, 20, 1);
            EndPrimitiveRun();
            // gluCylinder draws along +z, so the half turn sent the stub to z = -0.125. It is
            // undone here because no matrix was pushed and the shaft has to run towards +z.
            glRotated(-180, 1, 0, 0);
            DrawDisk(state, 0, 0.078125, 0, 0, 20, 0, 0);
            const double r = GetThickness() / 2;
            gluCylinder(quadric, r, r, GetShaftLength(), 20, 1);
            EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    }
    DrawRodBody(state, 2, 20);
    return 1;
}
