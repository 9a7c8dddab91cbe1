/*
 * Draws a small pulley from a shared mesh, with one virtual bore as deep as the pulley is thick.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

TV_IMPLEMENT_SERIAL(C023b, CMeshPulley, kVersionableSchema)

C023b::C023b(CModel* model) : CMeshPulley(model)
{
    Init(model, 1);
}

int C023b::GetCatalogueIndex()
{
    return 95;
}

double C023b::GetDiameter()
{
    return 0.5;
}

double C023b::GetThickness()
{
    return 0.2343700787401575;
}

double C023b::GetWeight()
{
    return 3.0;
}

CMesh& C023b::GetMesh()
{
    return PlasticPulleyMesh();
}

// The mesh is drawn in the axes it comes in, so there is nothing to turn.
void C023b::TurnMesh() {}

void C023b::PlaceHoles()
{
    if (m_holes.size() < 1)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    GetMesh().PrepareEdgeFlags();
}
