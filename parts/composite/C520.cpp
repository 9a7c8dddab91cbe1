/*
 * Builds a coil as a composite of three mesh pieces and seats it on a host part. The constructor
 * creates the pieces through BuildCoil; C520_A carries the two holes and the other two pieces have
 * none. Accepts answers 1 for 879 and 880, while MountOn places the coil on 879 alone.
 */
#include "parts/composite/Electrical.h"

#include "framework/CmdUI.h"
#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C520, CCompositePart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C520_A, CMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C520_B, CMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C520_C, CMeshPiece, kVersionableSchema)

C520::C520(CModel* model) : CCompositePart(model)
{
    BuildCoil<C520_C, C520_B, C520_A>(*this, model);
}

void C520::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C520::Accepts(CPart* part)
{
    return IndexIn(part, {879, 880}) ? 1 : 0;
}

void C520::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {414, 204});
}

int C520::MountOn(CPart* host)
{
    // Zero tells the caller that nothing was placed; a null host is caught before its index is
    // read.
    if (!host || host->GetCatalogueIndex() != 879)
        return 0;
    PlaceOnHost(*this, *host,
                [](CMatrixStack& m, CPart&)
                {
                    m.Translate(0, 0, float(-0.1425984251968504));
                    m.Rotate(90, 1, 0, 0);
                    m.Rotate(90, 0, 1, 0);
                });
    return 1;
}

// ---- the pieces ----

C520_A::C520_A(CModel* model, CPart* coil) : CMeshPiece(model)
{
    // The count matches the rows of the hole table below.
    BuildPiece(model, coil, 2);
}

std::span<const SHoleSpec> C520_A::GetHoleTable()
{
    static const SHoleSpec kHoles[] = {{0.25, 0.492, -0.352, 0, 0, 0, 0, 0.08},
                                       {-0.25, 0.492, -0.352, 0, 0, 0, 0, 0.08}};
    return kHoles;
}

C520_B::C520_B(CModel* model, CPart* coil) : CMeshPiece(model)
{
    BuildPiece(model, coil, 0);
}

C520_C::C520_C(CModel* model, CPart* coil) : CMeshPiece(model)
{
    BuildPiece(model, coil, 0);
}
