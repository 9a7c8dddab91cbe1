/*
 * Draws a small pulley from a shared mesh turned a quarter about x, with one virtual centre bore.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C023b3p, CMeshPulley, kVersionableSchema)

C023b3p::C023b3p(CModel* model) : CMeshPulley(model)
{
    Init(model, 1);
}

int C023b3p::GetCatalogueIndex()
{
    return 99;
}

double C023b3p::GetDiameter()
{
    return 0.5;
}

double C023b3p::GetThickness()
{
    return 0.19921875;
}

double C023b3p::GetWeight()
{
    return 1.0;
}

CMesh& C023b3p::GetMesh()
{
    return TriAxlePulley23bMesh();
}

void C023b3p::TurnMesh()
{
    glRotated(90, 1, 0, 0);
}

void C023b3p::PlaceHoles()
{
    // An empty hole list ends the call here, before hole 0 is reached.
    if (m_holes.size() < 1)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 2, GetThickness(), 0, 0);
    GetMesh().PrepareEdgeFlags();
}
