#include "parts/fasteners/C037h.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C037h, CNut, kVersionableSchema)

namespace
{

// The mesh library hands out its meshes read-only, but their edge flags are
// built on first use; the meshes themselves are not const objects.
CMesh& Mesh()
{
    return SelfLockNutMesh();
}

} // namespace

C037h::C037h(CModel* model) : CNut(model)
{
    Init(model, 1);
}

int C037h::GetCatalogueIndex()
{
    return 242;
}

void C037h::PlaceHoles()
{
    Mesh().PrepareEdgeFlags();
    if (m_holes.empty())
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, kThickness, 0, 0);
}

int C037h::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    glTranslated(0, 0, 0.21875 * GetThickness());
    glRotated(90, 1, 0, 0);
    glRotated(180, 0, 0, 1);
    // The mesh scales itself from metres.
    Mesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
