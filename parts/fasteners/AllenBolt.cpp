#include "parts/fasteners/AllenBolt.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CAllenBolt, CBolt)

void CAllenBolt::DrawHead(CRenderState& state, double, double, double)
{
    // The mesh stands on z = 0 and rises to its top; turned over it lies
    // under the shank like a slotted head. The mesh puts culling back on for
    // the thread, as every drawing step leaves it.
    glPushMatrix();
    glRotated(180, 0, 1, 0);
    SocketHeadMesh().Draw(*this, state, 0, 1);
    glPopMatrix();
}

void CAllenBolt::PlaceHoles()
{
    SocketHeadMesh().PrepareEdgeFlags();
}
