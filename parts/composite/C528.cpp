/*
 * Gives bars with a threaded bore their shape, and holds the coil rules that the cores share.
 * CTappedBar places the two end holes and draws the bore; C528 adds the coil handling by
 * forwarding to CoreAcceptsCoil and MountOnCylindricalCoil. Both helpers test for 875, so they
 * have to change together.
 */
#include "parts/composite/Electrical.h"

#include "framework/CmdUI.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CTappedBar, CUnbendablePart)
TV_IMPLEMENT_SERIAL(C528, CTappedBar, kVersionableSchema)

// ---- the bars with tapped ends ----

void CTappedBar::ApplyExtraTransform(CMatrixStack& stack)
{
    // The bar runs along z from 0 to GetThickness, so this is half its length.
    stack.Translate(0, 0, float(GetThickness() / 2));
}

void CTappedBar::PlaceHoles()
{
    // The thin tapped holes just inside each end face.
    const SHoleSpec holes[] = {{0, 0, 0.000005, 0, 0, 0, 1, 0.00001},
                               {0, 0, GetThickness() - 0.000005, 180, 0, 0, 1, 0.00001}};
    PlaceHoleTable(*this, holes);
}

int CTappedBar::DrawGeometry(CRenderState& state)
{
    // No set-screw openings, a threaded bore the whole length.
    glPushMatrix();
    // Drawn inside a push and pop so that DrawHoles starts from the unchanged matrix.
    DrawBoss(state, 0.1875, GetThickness(), 0, 1, 1, 0x13, 0.0815, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

int CoreAcceptsCoil(CPart* part)
{
    return IndexIn(part, {875}) ? 1 : 0;
}

int MountOnCylindricalCoil(CPart& core, CPart* host)
{
    if (!host || host->GetCatalogueIndex() != 875)
        return 0;
    PlaceOnHost(core, *host, [](CMatrixStack&, CPart&) {});
    return 1;
}

// ---- the plain core ----

C528::C528(CModel* model) : CTappedBar(model)
{
    Init(model, 2);
}

void C528::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C528::Accepts(CPart* part)
{
    return CoreAcceptsCoil(part);
}

void C528::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {405});
}

int C528::MountOn(CPart* host)
{
    return MountOnCylindricalCoil(*this, host);
}
