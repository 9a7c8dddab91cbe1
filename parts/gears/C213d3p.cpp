/*
 * A 12-tooth pinion drawn from a ready-made mesh, with its radii given as fixed numbers; mesh and
 * holes are placed separately.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C213d3p, CPinion, kVersionableSchema)

C213d3p::C213d3p(CModel* model) : CPinion(model)
{
    Init(model, 2);
}

int C213d3p::GetCatalogueIndex()
{
    return 734;
}

int C213d3p::GetGearTeeth()
{
    return 12;
}

double C213d3p::GetTipRadius()
{
    return 0.1856299212598425;
}

double C213d3p::GetRootRadius()
{
    return 0.12303149606299213;
}

double C213d3p::GetWeight()
{
    return 3.0;
}

double C213d3p::GetDiameter()
{
    return 0.375;
}

void C213d3p::PlaceHoles()
{
    // The two rod ends.
    const double z[] = {0.375, -0.375};
    PlaceTriAxleBores(*this, z, 2, 0);
    TriAxleRodConnectorMesh().PrepareEdgeFlags();
}

int C213d3p::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    // The last call acts on the mesh first: 90 degrees about y, 180 about z, then the shift along
    // z. The pop comes before DrawHoles, so the holes stay in the part's own frame.
    glPushMatrix();
    glTranslated(0, 0, 0.10334);
    glRotated(180, 0, 0, 1);
    glRotated(90, 0, 1, 0);
    TriAxleRodConnectorMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
