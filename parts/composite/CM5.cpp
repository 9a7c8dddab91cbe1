/*
 * Assembles a motor from a body, cover, gear switch, lever and output rod. The constructor adds
 * the pieces, links the motor and the first three extras to the body, seats the rod in body hole 0
 * and then places the whole. The hole number used there is the one the body's PlaceHoles lays out,
 * so the two must change together.
 */
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/PowerDrive.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(CM5, CRuledMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM5_A, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM5_B, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM5_C, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM5_D, CMotorOutputRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CM5_E, CMotorMeshPiece, kVersionableSchema)

CM5::CM5(CModel* model) : CRuledMotor(model)
{
    // Without a model the motor stays empty: no pieces, links or placement.
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* rod = AddPiece<CM5_D>(*this, model);
    CPart* gearSwitch = AddPiece<CM5_C>(*this, model);
    CPart* cover = AddPiece<CM5_B>(*this, model);
    CPart* lever = AddPiece<CM5_E>(*this, model);
    CPart* body = AddPiece<CM5_A>(*this, model);
    cover->Link(body, 1);
    Link(body, 1);
    gearSwitch->Link(body, 1);
    lever->Link(body, 1);
    if (CHole* output = MotorHoleAt(*body, 0))
        output->InsertOccupant(rod, 0, 0);
    // The rod is already in its hole when the motor is placed; CMR takes these two steps in the
    // opposite order.
    InitPlacement();
}

void CM5::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, -1.5f);
}

CM5_A::CM5_A(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 8);
}

void CM5_A::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    CHoleList& holes = m_holes;
    // The loops below write holes 1 to 7 without a further check, so with fewer than eight holes
    // none is placed.
    if (holes.size() < 8)
        return;
    const double t = GetThickness();
    holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0, 0, 0);
    // x = -0.5 fills holes 1 to 3, x = 0 only hole 4 at z = -2.309055, and x = 0.5 holes 5 to 7.
    // Steps of 0.5 are exact in a double, so both loops reach their end values.
    size_t i = 1;
    for (double x = -0.5; x <= 0.5; x += 0.5)
        for (double c = 0; c <= 1; c += 0.5)
        {
            // Under the middle of the gearbox only the last row has a hole.
            if (std::fabs(x) < 1e-5 && std::fabs(c - 1) > 1e-5)
                continue;
            holes[i++]->InitVirtual(this, CTriplet(x, t / 2 - 1.25, -1.309055 - c), CTriplet(90, 0, 0), 0, t,
                                    0, 0);
        }
}

CM5_B::CM5_B(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 0);
}

CM5_C::CM5_C(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 0);
}

CM5_E::CM5_E(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 0);
}

CM5_D::CM5_D(CModel* model, CPart* motor) : CMotorOutputRod(model)
{
    SetUpRod(model, motor, kFixed);
}

int CM5_D::DrawGeometry(CRenderState& state)
{
    CMotorOutputRod::DrawGeometry(state);
    // The thinner stub on the far side of the body.
    constexpr double kStubRadius = 0.049212598425196846;
    // The push and pop keep the stub's shift out of whatever is drawn next.
    glPushMatrix();
    glTranslated(0, 0, -3.5826771653543306);
    DrawCylinder(state, 0, kStubRadius, kStubRadius, GetLength(), 0, 0, 16, 0);
    DrawDisk(state, 0, kStubRadius, 1, 0, 20, 0, 0);
    glPopMatrix();
    return 1;
}
