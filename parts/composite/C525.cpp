/*
 * Sets up a strip with its own mesh, one hole and a mount on part 871. Placing the hole also
 * prepares the mesh's edge flags.
 */
#include "parts/composite/Electrical.h"

#include "framework/CmdUI.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"

TV_IMPLEMENT_SERIAL(C525, CStrip, kVersionableSchema)

C525::C525(CModel* model) : CStrip(model)
{
    // During construction a virtual call goes no further down than C525, so the count comes from
    // this class or its bases.
    SetUpFromModel(model, GetHoleCount());
}

void C525::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.25f, 0, 0);
}

void C525::PlaceHoles()
{
    ElectricalMesh(EElectricalMesh::coreHolder).PrepareEdgeFlags();
    // Built on each call, since the hole length comes from GetThickness.
    const SHoleSpec holes[] = {{0.7250196850393701, 0, 0, 0, 0, 0, 0, GetThickness()}};
    PlaceHoleTable(*this, holes);
}

int C525::DrawGeometry(CRenderState& state)
{
    DrawMeshOf(*this, state, EElectricalMesh::coreHolder, 1, 1, true);
    return 1;
}

void C525::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C525::Accepts(CPart* part)
{
    return IndexIn(part, {871, 920}) ? 1 : 0;
}

void C525::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {417, 416});
}

int C525::MountOn(CPart* host)
{
    if (!host || host->GetCatalogueIndex() != 871)
        return 0;
    PlaceOnHost(*this, *host,
                [](CMatrixStack& m, CPart& holder)
                {
                    m.Rotate(90, 0, 1, 0);
                    m.Rotate(90, 1, 0, 0);
                    // The shift depends on the host: a holder 0.1 thick gives 0.15 - 0.05 = 0.1.
                    m.Translate(0, 0, float(0.15 - holder.GetThickness() / 2));
                });
    return 1;
}
