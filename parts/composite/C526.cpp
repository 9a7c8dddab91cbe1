/*
 * Draws a core from a mesh, gives it a cross hole and a tapped end hole, and seats it on two kinds
 * of host.
 */
#include "parts/composite/Electrical.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C526, CRodPart, kVersionableSchema)

C526::C526(CModel* model) : CRodPart(model)
{
    Init(model, 2);
    // The flags are wanted from the first part on.
    ElectricalMesh(EElectricalMesh::core526).PrepareEdgeFlags();
}

void C526::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.75f);
}

void C526::PlaceHoles()
{
    const SHoleSpec holes[] = {{0, 0, 1.196, 90, 0, 90, 0, GetThickness(), 0.049},
                               {0, 0, 1.383, 180, 0, 0, 1, 0.172}};
    PlaceHoleTable(*this, holes);
}

int C526::DrawGeometry(CRenderState& state)
{
    // The mesh is modelled pole piece up: turned end for end.
    DrawMeshOf(*this, state, EElectricalMesh::core526, 1, 1, true,
               []
               {
                   // OpenGL applies these from the last to the first: the half turn pivots on z
                   // 0.7345, so mesh z 0 lands at 1.469. The tapped hole, 0.172 long about z
                   // 1.383, ends at that same height.
                   glTranslated(0, 0, 0.7345);
                   glRotated(180, 1, 0, 0);
                   glTranslated(0, 0, -0.7345);
               });
    return 1;
}

int C526::MountOn(CPart* host)
{
    // A null host becomes -1, which matches neither index and ends in 0.
    const int index = host ? host->GetCatalogueIndex() : -1;
    if (index == 891)
        PlaceOnHost(*this, *host, [](CMatrixStack& m, CPart&) { m.Rotate(90, 0, 0, 1); });
    else if (index == 871)
        PlaceOnHost(*this, *host, [](CMatrixStack&, CPart&) {});
    else
        return 0;
    return 1;
}
