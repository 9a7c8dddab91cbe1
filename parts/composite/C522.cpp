/*
 * Builds a coil from three mesh pieces and sets it on either of two cores. BuildCoil creates the
 * pieces in the constructor, and C522_A alone carries holes. Accepts and MountOn test the same
 * indexes, 881 and 882, so a new core has to be added to both.
 */
#include "parts/composite/Electrical.h"

#include "framework/CmdUI.h"
#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C522, CCompositePart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C522_A, CMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C522_B, CMeshPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C522_C, CMeshPiece, kVersionableSchema)

C522::C522(CModel* model) : CCompositePart(model)
{
    BuildCoil<C522_C, C522_B, C522_A>(*this, model);
}

void C522::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

void C522::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.536f);
}

int C522::Accepts(CPart* part)
{
    return IndexIn(part, {881, 882}) ? 1 : 0;
}

void C522::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {202, 203});
}

int C522::MountOn(CPart* host)
{
    // On either core the coil takes the core's frame.
    if (!IndexIn(host, {881, 882}))
        return 0;
    PlaceOnHost(*this, *host, [](CMatrixStack&, CPart&) {});
    return 1;
}

// ---- the pieces ----

C522_A::C522_A(CModel* model, CPart* coil) : CMeshPiece(model)
{
    BuildPiece(model, coil, 4);
}

std::span<const SHoleSpec> C522_A::GetHoleTable()
{
    // The first two are tapped, with z 0.0625 at half their 0.125 length, so they span z 0 to
    // 0.125. The other two sit at z 0.984, turned 180 degrees to face the opposite way.
    static const SHoleSpec kHoles[] = {{0.5, 0, 0.0625, 0, 0, 0, 1, 0.125},
                                       {-0.5, 0, 0.0625, 0, 0, 0, 1, 0.125},
                                       {0.5, 0, 0.984, 180, 0, 0, 0, 0.09},
                                       {-0.5, 0, 0.984, 180, 0, 0, 0, 0.09}};
    return kHoles;
}

C522_B::C522_B(CModel* model, CPart* coil) : CMeshPiece(model)
{
    BuildPiece(model, coil, 0);
}

C522_C::C522_C(CModel* model, CPart* coil) : CMeshPiece(model)
{
    BuildPiece(model, coil, 0);
}
