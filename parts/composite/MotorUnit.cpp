/*
 * Joins a unit's output rod to its body, draws the tri-axle rods from their meshes and lays out
 * the virtual mounting holes of a body. JoinUnit relies on the body's hole 0 being the output,
 * which PlaceUnitMotorHoles fills first.
 */
#include "parts/composite/MotorUnit.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"

TV_IMPLEMENT_DYNAMIC(CMotorTriAxleRod, CTriAxleRod)
TV_IMPLEMENT_DYNAMIC(CMotorUnit, CRuledMotor)

int CMotorTriAxleRod::MountOn(CPart* motor)
{
    m_master = motor;
    return 1;
}

void CMotorTriAxleRod::SetUpRod(CModel* model, CPart* motor)
{
    m_attachmentMode = kFixed;
    MountOn(motor);
    Init(model, 0);
}

void CMotorTriAxleRod::PlaceHoles()
{
    MotorMesh(GetMesh()).PrepareEdgeFlags();
}

int CMotorTriAxleRod::DrawGeometry(CRenderState& state)
{
    DrawMotorMesh(*this, state, MotorMesh(GetMesh()), false, [this] { ApplyMeshTransform(); });
    return 1;
}

void CMotorUnit::JoinUnit(CPart* rod, CPart* body)
{
    Link(body, 1);
    if (CHole* output = MotorHoleAt(*body, 0))
        output->InsertOccupant(rod, 0, 0);
    ThreadPartThroughHoles(rod);
    // Comes last, when the body is linked and the rod is threaded.
    if (HasExtraTransform())
        InitPlacement();
}

void PlaceUnitMotorHoles(CPart& body, double t, double zBelow, double bracketY)
{
    CHoleList& holes = body.GetHoles();
    // One output, four front and six bracket holes make eleven; a shorter list is left untouched.
    if (holes.size() < 11)
        return;
    size_t i = 0;
    holes[i++]->InitVirtual(&body, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
    for (double x = -0.5; x <= 0.5; x += 1.0)
        for (double y = -0.5; y <= 0.5; y += 1.0)
            holes[i++]->InitVirtual(&body, CTriplet(x, y, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
    // Depths 0, -0.5 and -1 are exact in binary, so the loop runs three times, with two holes
    // each.
    for (double c = 0; c >= -1; c -= 0.5)
        for (double x = -0.5; x <= 0.5; x += 1.0)
            holes[i++]->InitVirtual(&body, CTriplet(x, bracketY, c - zBelow), CTriplet(90, 0, 0), 0, t, 0, 0);
}
