/*
 * Mounts a composite lamp on host 892 and draws its C540_A piece with a translucent material.
 */
#include "parts/composite/Lamps.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "parts/fasteners/RodPart.h"
#include "parts/plates/TranslucentMaterial.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(C540, CCompositePart)
TV_IMPLEMENT_DYNAMIC(C540_A, CMeshPiece)
TV_IMPLEMENT_DYNAMIC(C540_B, CMeshPiece)
TV_IMPLEMENT_DYNAMIC(C540_C, CMeshPiece)

void C540::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.315f);
}

int C540::Accepts(CPart* part)
{
    return IndexIn(part, {892}) ? 1 : 0;
}

int C540::MountOn(CPart* host)
{
    if (!host || host->GetCatalogueIndex() != 892)
        return 0;
    // One turn for the lamp and all its pieces.
    PlaceOnHost(*this, *host,
                [](CMatrixStack& m, CPart&)
                {
                    m.Translate(0, 0, 0.161f);
                    // The turn is random, so mounting again can give another angle.
                    CRodPart::ApplyRandomTurn(m);
                });
    return 1;
}

// ---- the pieces ----

int C540_A::ApplyMainMaterial(CRenderState& state)
{
    return ApplyTranslucentMaterial(*this, state);
}

int C540_A::DrawGeometry(CRenderState& state)
{
    // Blending mixes by alpha: at 0.25 the piece gives a quarter of the colour and what is already
    // drawn behind it three quarters. It is switched off afterwards so that later drawing is not
    // blended too.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshOf(*this, state, GetMesh(), 1, 0, false);
    glDisable(GL_BLEND);
    return 1;
}
