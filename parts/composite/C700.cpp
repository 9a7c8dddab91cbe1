/*
 * Assembles a motor unit from a mesh body and an output rod, both created by BuildUnit.
 */
#include "framework/Matrix.h"
#include "parts/composite/MotorUnit.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C700, CMotorUnit, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C700_A, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C700_B, CMotorOutputRod, kVersionableSchema)

C700::C700(CModel* model) : CMotorUnit(model)
{
    BuildUnit<C700_B, C700_A>(model);
}

void C700::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, -0.5f);
}

C700_A::C700_A(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 11);
}

void C700_A::ApplyMeshTransform()
{
    // The last call acts first on the mesh. Its origin moves to (0.73, 0.116, -1.5512), and the
    // turn about z then takes it to (0.116, -0.73, -1.5512).
    glRotated(-90, 0, 0, 1);
    glTranslated(0.73, 0.116, -1.5511811023622046);
    glRotated(-90, 0, 1, 0);
}

void C700_A::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    PlaceUnitMotorHoles(*this, GetThickness(), 0.18, -0.68);
}

C700_B::C700_B(CModel* model, CPart* motor) : CMotorOutputRod(model)
{
    SetUpRod(model, motor, kFixed);
}
