/*
 * Draws a pulley from a shared mesh and lays four virtual holes over it: a centre bore at index 0
 * and three holes around it.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C022c3p, CMeshPulley, kVersionableSchema)

C022c3p::C022c3p(CModel* model) : CMeshPulley(model)
{
    Init(model, 4);
}

int C022c3p::GetCatalogueIndex()
{
    return 94;
}

double C022c3p::GetDiameter()
{
    return 1.0;
}

double C022c3p::GetThickness()
{
    return 0.234375;
}

double C022c3p::GetWeight()
{
    return 1.5;
}

CMesh& C022c3p::GetMesh()
{
    return TriAxlePulley22cMesh();
}

void C022c3p::TurnMesh()
{
    glRotated(90, 1, 0, 0);
}

void C022c3p::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 2, GetThickness(), 0, 0);
    for (int i = 0; i < 3; ++i)
    {
        // The three holes are 120 degrees apart, starting on +y because sine gives x. For i = 1
        // the centre is about (0.291, -0.168), at index 2.
        const double a = i * 120.0 * M_PI / 180;
        m_holes[size_t(1 + i)]->InitVirtual(this,
                                            CTriplet(0.3359375 * std::sin(a), 0.3359375 * std::cos(a), 0),
                                            CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    }
    GetMesh().PrepareEdgeFlags();
}
