/*
 * Describes a 24-tooth pinion with a tri-axle bore, its body drawn from a mesh.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C025d3p, CPinion, kVersionableSchema)

C025d3p::C025d3p(CModel* model) : CPinion(model)
{
    Init(model, 1);
}

int C025d3p::GetCatalogueIndex()
{
    return 120;
}

int C025d3p::GetGearTeeth()
{
    return 24;
}

double C025d3p::GetTipRadius()
{
    return 0.338;
}

double C025d3p::GetRootRadius()
{
    return 0.279;
}

double C025d3p::GetWeight()
{
    return 2.0;
}

double C025d3p::GetDiameter()
{
    return 0.673;
}

void C025d3p::PlaceHoles()
{
    const double z = 0;
    PlaceTriAxleBores(*this, &z, 1, GetThickness());
    // Done along with the bore, so the mesh is prepared whenever holes are placed.
    TriAxlePinion24Mesh().PrepareEdgeFlags();
}

int C025d3p::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    // The shift follows the thickness: 0.25 would give 0.103. Being issued first, it acts on the
    // mesh after both turns.
    glTranslated(0, 0, GetThickness() / 2 - 0.022);
    glRotated(180, 0, 0, 1);
    glRotated(90, 0, 1, 0);
    TriAxlePinion24Mesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
