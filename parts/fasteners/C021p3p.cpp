/*
 * Draws a pulley from a shared mesh and lays nine virtual holes over it: a centre bore and a ring
 * of eight.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C021p3p, CMeshPulley, kVersionableSchema)

C021p3p::C021p3p(CModel* model) : CMeshPulley(model)
{
    Init(model, 9);
}

int C021p3p::GetCatalogueIndex()
{
    return 89;
}

double C021p3p::GetDiameter()
{
    return 1.5;
}

double C021p3p::GetThickness()
{
    return 0.05859375;
}

double C021p3p::GetWeight()
{
    return 2.5;
}

CMesh& C021p3p::GetMesh()
{
    return TriAxlePulley21Mesh();
}

void C021p3p::TurnMesh()
{
    // OpenGL applies the later call first, so the mesh is turned about its own z before it is
    // tipped about x.
    glRotated(90, 1, 0, 0);
    glRotated(180, 0, 0, 1);
}

void C021p3p::PlaceHoles()
{
    if (m_holes.size() < 9)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 2, 0.23828125, 0, 0);
    for (int i = 0; i < 8; ++i)
    {
        // Sine gives x and cosine gives y, so the ring starts on +y: i = 2 puts hole 3 at (0.5,
        // 0).
        const double a = i * 45.0 * M_PI / 180;
        m_holes[size_t(1 + i)]->InitVirtual(this, CTriplet(0.5 * std::sin(a), 0.5 * std::cos(a), 0),
                                            CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    }
    GetMesh().PrepareEdgeFlags();
}
