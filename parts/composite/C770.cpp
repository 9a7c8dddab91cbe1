/*
 * Assembles a motor unit from a mesh body and a tri-axle rod whose meshes get the same lift, which
 * keeps them in line.
 */
#include "framework/Matrix.h"
#include "parts/composite/MotorUnit.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C770, CMotorUnit, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C770_A, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C770_B, CMotorTriAxleRod, kVersionableSchema)

namespace
{

// The mesh's lift along the output: 0.75 mm.
constexpr double kLift = 0.029527559055118113;

} // namespace

C770::C770(CModel* model) : CMotorUnit(model)
{
    BuildUnit<C770_B, C770_A>(model);
}

void C770::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, -0.5f);
}

C770_A::C770_A(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 11);
}

void C770_A::ApplyMeshTransform()
{
    // The mesh is turned before it is lifted, as OpenGL applies the last call first. In the other
    // order the lift would go along x.
    glTranslated(0, 0, kLift);
    glRotated(90, 0, 1, 0);
}

void C770_A::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    PlaceUnitMotorHoles(*this, GetThickness(), 0.22, -0.7217);
}

C770_B::C770_B(CModel* model, CPart* motor) : CMotorTriAxleRod(model)
{
    SetUpRod(model, motor);
}

void C770_B::ApplyMeshTransform()
{
    // Works from the bottom up: a quarter turn about y, 30 degrees about z, then the lift.
    glTranslated(0, 0, kLift);
    glRotated(30, 0, 0, 1);
    glRotated(90, 0, 1, 0);
}
