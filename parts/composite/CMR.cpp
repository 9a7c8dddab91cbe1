/*
 * Builds a motor whose output shaft and two threaded rods sit in numbered holes of a single body
 * piece. The constructor links the body, places the motor and then inserts the three rods. The
 * shaft's position is shared between the body's hole table and the drawing of the shaft mesh, so
 * that both describe the same point.
 */
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/PowerDrive.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(CMR, CRuledMotor, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMR_A, CMotorMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMR_B, CThreadedRod, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CMR_C, CMotorOutputRod, kVersionableSchema)

namespace
{

// Hole 6 of the body: the output shaft.
constexpr double kShaftX = 1.1407480314960632;
constexpr double kShaftY = -0.5410236220472442;
constexpr double kShaftZ = 0.46893700787401577;

} // namespace

CMR::CMR(CModel* model) : CRuledMotor(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* first = AddPiece<CMR_B>(*this, model);
    CPart* second = AddPiece<CMR_B>(*this, model);
    CPart* shaft = AddPiece<CMR_C>(*this, model);
    CPart* body = AddPiece<CMR_A>(*this, model);
    Link(body, 1);
    // Turned first, so that the rods go into the turned body's holes.
    InitPlacement();
    // The numbers are row indexes in the table of CMR_A::PlaceHoles: the first threaded rod goes
    // to y = -0.29 and the second to y = 0.29. Reordering that table means changing them here too.
    const std::pair<CPart*, int> rods[] = {{shaft, 6}, {first, 7}, {second, 8}};
    for (const auto& [rod, hole] : rods)
        if (CHole* h = MotorHoleAt(*body, hole))
            h->InsertOccupant(rod, 0, 0);
}

void CMR::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(90, 1, 0, 0);
}

CMR_A::CMR_A(CModel* model, CPart* motor) : CMotorMeshPiece(model)
{
    SetUpMotorPiece(*this, model, motor, kSlave, 9);
}

void CMR_A::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    const double t = GetThickness(), slot = 0.2905511811023622, contactZ = 0.6669291338582678,
                 contactY = 0.2906692913385827, contactT = 0.004724409448818898;
    // A row's place is its hole number, and the nine rows match the count given to
    // SetUpMotorPiece. Rows 4 and 5 mirror each other in y, with opposite turns of 90 degrees.
    const SHoleSpec holes[] = {
        {-2, -0.25, 0, 0, 0, 0, 0, t, slot},
        {-2, 0.25, 0, 0, 0, 0, 0, t, slot},
        {2, -0.25, 0, 0, 0, 0, 0, t, slot},
        {2, 0.25, 0, 0, 0, 0, 0, t, slot},
        {0.12992125984251968, 0.5118110236220472, 0.6973228346456694, 90, 0, 0, 0, 0},
        {0.12992125984251968, -0.5118110236220472, 0.6973228346456694, -90, 0, 0, 0, 0},
        {kShaftX, kShaftY, kShaftZ, 90, 0, 0, 0, 0},
        {-1.530708661417323, -contactY, contactZ, 0, 0, 0, 0, contactT},
        {-1.530708661417323, contactY, contactZ, 0, 0, 0, 0, contactT},
    };
    PlaceHoleTable(*this, holes);
}

CMR_B::CMR_B(CModel* model, CPart* motor) : CThreadedRod(model)
{
    m_attachmentMode = kFixed;
    MountOn(motor);
    Init(model, 0);
}

// Records the master and applies no transform; the rod gets its place when the motor's constructor
// inserts it into a body hole.
int CMR_B::MountOn(CPart* motor)
{
    m_master = motor;
    return 1;
}

CMR_C::CMR_C(CModel* model, CPart* motor) : CMotorOutputRod(model)
{
    m_attachmentMode = kFixed;
    MountOn(motor);
    if (model)
        TakeModelDefaults(model);
    // Prepares the same mesh that DrawGeometry draws, once for each shaft built.
    MotorMesh(EMotorMesh::mrShaft).PrepareEdgeFlags();
}

int CMR_C::DrawGeometry(CRenderState& state)
{
    // The mesh is modelled in the body's frame, round hole 6.
    DrawMotorMesh(*this, state, MotorMesh(EMotorMesh::mrShaft), false,
                  []
                  {
                      // OpenGL applies the later call to the vertices first: the shift brings
                      // (kShaftX, kShaftY, kShaftZ) to the origin, then the turn undoes the hole's
                      // 90 degrees, so the body's -y becomes the rod's +z. Swapping the calls
                      // would move the shaft off its hole.
                      glRotated(-90, 1, 0, 0);
                      glTranslated(-kShaftX, -kShaftY, -kShaftZ);
                  });
    return 1;
}
