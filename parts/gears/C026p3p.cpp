/*
 * Describes a 19-tooth pinion with a tri-axle bore, its body drawn from a mesh.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C026p3p, CPinion, kVersionableSchema)

C026p3p::C026p3p(CModel* model) : CPinion(model)
{
    Init(model, 1);
}

int C026p3p::GetCatalogueIndex()
{
    return 177;
}

int C026p3p::GetGearTeeth()
{
    return 19;
}

double C026p3p::GetTipRadius()
{
    return 0.2734375;
}

double C026p3p::GetRootRadius()
{
    // The root is what the tip leaves of 0.5, here 0.2265625.
    return 0.5 - GetTipRadius();
}

double C026p3p::GetWeight()
{
    return 2.0;
}

double C026p3p::GetDiameter()
{
    return 0.5;
}

void C026p3p::PlaceHoles()
{
    const double z = 0;
    PlaceTriAxleBores(*this, &z, 1, GetThickness());
    TriAxlePinion19Mesh().PrepareEdgeFlags();
}

int C026p3p::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    // The mesh needs just a half turn about its axis, with no shift; the pop undoes it before the
    // holes are drawn.
    glRotated(180, 0, 0, 1);
    TriAxlePinion19Mesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
