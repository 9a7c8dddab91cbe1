/*
 * Describes a 12-tooth pinion with a tri-axle bore, its body drawn from a mesh.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C025b3p, CPinion, kVersionableSchema)

C025b3p::C025b3p(CModel* model) : CPinion(model)
{
    Init(model, 1);
}

int C025b3p::GetCatalogueIndex()
{
    return 115;
}

int C025b3p::GetGearTeeth()
{
    return 12;
}

double C025b3p::GetTipRadius()
{
    return 0.1856299212598425;
}

double C025b3p::GetRootRadius()
{
    return 0.12303149606299213;
}

double C025b3p::GetWeight()
{
    return 2.0;
}

double C025b3p::GetDiameter()
{
    return 0.375;
}

void C025b3p::PlaceHoles()
{
    const double z = 0;
    // One bore, at z = 0, through the full thickness.
    PlaceTriAxleBores(*this, &z, 1, GetThickness());
    TriAxlePinion12Mesh().PrepareEdgeFlags();
}

int C025b3p::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    // OpenGL applies the last call to the mesh first: the turn about y, the half turn about z,
    // then the shift. The pop keeps the holes out of this placement.
    glPushMatrix();
    glTranslated(0, 0, 0.1033464566929134);
    glRotated(180, 0, 0, 1);
    glRotated(90, 0, 1, 0);
    TriAxlePinion12Mesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
