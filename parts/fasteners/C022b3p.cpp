/*
 * Draws a pulley from a shared mesh and gives it a single virtual hole, the centre bore, as deep
 * as the pulley is thick.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C022b3p, CMeshPulley, kVersionableSchema)

C022b3p::C022b3p(CModel* model) : CMeshPulley(model)
{
    Init(model, 1);
}

int C022b3p::GetCatalogueIndex()
{
    return 93;
}

double C022b3p::GetDiameter()
{
    return 1.0;
}

double C022b3p::GetThickness()
{
    return 0.234375;
}

double C022b3p::GetWeight()
{
    return 1.5;
}

CMesh& C022b3p::GetMesh()
{
    return TriAxlePulley22bMesh();
}

void C022b3p::TurnMesh()
{
    glRotated(90, 1, 0, 0);
    glRotated(180, 0, 0, 1);
}

void C022b3p::PlaceHoles()
{
    if (m_holes.size() < 1)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 2, GetThickness(), 0, 0);
    // Placing the holes also readies the mesh's edge flags, which drawing needs.
    GetMesh().PrepareEdgeFlags();
}
