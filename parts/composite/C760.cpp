/*
 * Assembles a motor unit from a mesh body with six holes and a tri-axle output rod, which share
 * one height constant.
 */
#include "framework/Hole.h"
#include "parts/composite/MotorUnit.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C760, CMotorUnit, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C760_A, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C760_B, CMotorTriAxleRod, kVersionableSchema)

namespace
{

// The output's height above the body's centre: 12 mm.
constexpr double kOutputHeight = 0.47244094488188976;

} // namespace

C760::C760(CModel* model) : CMotorUnit(model)
{
    BuildUnit<C760_B, C760_A>(model);
}

C760_A::C760_A(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 6);
}

void C760_A::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    const double h = kOutputHeight, t = GetThickness();
    // Four holes lie at +h, one of them central, and two at -h on a diagonal; the rows match the
    // count given to SetUpMotorPiece.
    const SHoleSpec holes[] = {{0, 0, h, 0, 0, 0, 0, t},       {-0.5, 0.5, h, 0, 0, 0, 0, t},
                               {0.5, 0.5, h, 0, 0, 0, 0, t},   {0.5, -0.5, h, 0, 0, 0, 0, t},
                               {-0.5, 0.5, -h, 0, 0, 0, 0, t}, {0.5, -0.5, -h, 0, 0, 0, 0, t}};
    PlaceHoleTable(*this, holes);
}

C760_B::C760_B(CModel* model, CPart* motor) : CMotorTriAxleRod(model)
{
    SetUpRod(model, motor);
}

void C760_B::ApplyMeshTransform()
{
    // The shift runs along the axis of the turn, so the order of the two calls makes no
    // difference.
    glRotated(-13, 0, 0, 1);
    glTranslated(0, 0, -kOutputHeight);
}
