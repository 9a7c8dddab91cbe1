/*
 * Describes a 57-tooth gear with a tri-axle bore and a ring of eight holes, drawn from a mesh.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C027a3p, CGear, kVersionableSchema)

C027a3p::C027a3p(CModel* model) : CGear(model)
{
    Init(model, 9);
}

int C027a3p::GetCatalogueIndex()
{
    return 194;
}

int C027a3p::GetGearTeeth()
{
    return 57;
}

double C027a3p::GetThickness()
{
    return 0.09375;
}

double C027a3p::GetTipRadius()
{
    return 0.765625;
}

double C027a3p::GetRootRadius()
{
    return 1.475 - GetTipRadius();
}

double C027a3p::GetWeight()
{
    return 7.0;
}

void C027a3p::PlaceHoles()
{
    // Slots 0 to 8 are used below, so with fewer holes nothing is placed and the edge flags are
    // not prepared either.
    if (m_holes.size() < 9)
        return;
    const double z = 0;
    PlaceTriAxleBores(*this, &z, 1, 0.23046875);
    // Eight holes on the 1/2 inch circle, from +y towards +x.
    for (int i = 0; i < 8; ++i)
    {
        // Steps of 45 degrees: i = 0 gives (0, 0.5), i = 1 about (0.354, 0.354) and i = 2 (0.5,
        // 0). Slot 0 is left to the bore, hence i + 1.
        const double a = i * 45 * 3.14159265358979323846 / 180;
        m_holes[size_t(i) + 1]->InitVirtual(this, CTriplet(0.5 * std::sin(a), 0.5 * std::cos(a), 0),
                                            CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    }
    TriAxleGearMesh().PrepareEdgeFlags();
}

int C027a3p::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    // Turns the mesh alone; the holes are drawn after the pop.
    glRotated(-15, 0, 0, 1);
    TriAxleGearMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
