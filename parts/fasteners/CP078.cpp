/*
 * Nut drawn from a mesh, with one very thin virtual hole, that mounts on a sprocket by taking over
 * its matrix with a shift along z.
 */
#include "parts/fasteners/RodFittings.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(CP078, CRodPart, kVersionableSchema)

CP078::CP078(CModel* model) : CRodPart(model)
{
    Init(model, 1);
}

int CP078::GetCatalogueIndex()
{
    return 360;
}

void CP078::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.1), CTriplet(0, 0, 0), 0, 0.00001, 0, 0);
    ColletNutMesh().PrepareEdgeFlags();
}

int CP078::MountOn(CPart* part)
{
    // A null part or another catalogue index is refused with 0, before the nut's matrix or links
    // change.
    if (!part || part->GetCatalogueIndex() != kSprocketIndex)
        return 0;
    float frame[16];
    CMatrixStack stack;
    // The array first receives the sprocket's matrix and is then reused for the nut's shifted one.
    stack.LoadMatrix(part->GetMatrix(frame));
    stack.Translate(0, 0, 0.32639f);
    stack.Get(frame);
    SetMatrix(frame);
    // One way: the nut moves with the sprocket.
    part->Link(this, 0);
    return 1;
}

int CP078::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // This offset moves the drawn mesh alone; the hole keeps its own z of 0.1.
    glTranslated(0, 0, -0.22222);
    ColletNutMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
