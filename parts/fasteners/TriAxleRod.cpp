/*
 * Draws a rod from the mesh looked up by catalogue index and limits it to bore kinds 0 and 2; with
 * no mesh, edge-flag preparation and drawing are skipped.
 */
#include "parts/fasteners/TriAxleRod.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "platform/Services.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CTriAxleRod, CRod)

CTriAxleRod::CTriAxleRod(CModel* model) : CRod(model)
{
    // Drawn again, so that two rods made in turn need not match the screw's.
    if (model)
        if (IRandom* random = Services().random)
            m_headAngle = float(random->Next() % 360);
}

int CTriAxleRod::Accepts(CPart* part)
{
    // A null part is refused before its bore kind is read.
    if (!part)
        return 0;
    const int bore = part->GetBoreKind();
    return bore == 0 || bore == 2 ? 1 : 0;
}

void CTriAxleRod::PlaceHoles()
{
    if (CMesh* mesh = TriAxleRodMesh(GetCatalogueIndex()))
        mesh->PrepareEdgeFlags();
}

int CTriAxleRod::DrawGeometry(CRenderState& state)
{
    if (CMesh* mesh = TriAxleRodMesh(GetCatalogueIndex()))
    {
        glPushMatrix();
        mesh->Draw(*this, state, 0, 1);
        glPopMatrix();
    }
    return 1;
}
