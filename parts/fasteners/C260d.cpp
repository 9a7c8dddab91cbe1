/*
 * Draws a screw entirely from a mesh, whose edge flags PlaceHoles prepares.
 */
#include "parts/fasteners/TriAxleRod.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C260d, CScrew, kVersionableSchema)

C260d::C260d(CModel* model) : CScrew(model)
{
    Init(model, 0);
}

int C260d::GetCatalogueIndex()
{
    return 802;
}

void C260d::OnUpdateAddNut(CCmdUI* ui)
{
    // Goes straight to CPart, past whatever CScrew would answer.
    CPart::OnUpdateAddNut(ui);
}

void C260d::PlaceHoles()
{
    PivotAxleMesh().PrepareEdgeFlags();
}

int C260d::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // The mesh's own z = 0.078125 lands on the part's origin.
    glTranslated(0, 0, -0.078125);
    PivotAxleMesh().Draw(*this, state, 0, 1);
    glPopMatrix();
    return 1;
}
