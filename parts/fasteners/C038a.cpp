/*
 * Supplies a round one-hole spacer whose hole and outline come from the shared washer helpers, fed
 * with the class's radius and thickness. Accepts admits two tyres by catalogue index, and the
 * context menu offers the commands that add them.
 */
#include "parts/fasteners/C038a.h"

#include "framework/CmdUI.h"
#include "parts/fasteners/Washer.h"

TV_IMPLEMENT_SERIAL(C038a, CUnbendablePart, kVersionableSchema)

C038a::C038a(CModel* model) : CUnbendablePart(model)
{
    // Without a model the part takes no defaults and gets no hole.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceWasherHole(*this);
}

int C038a::GetCatalogueIndex()
{
    return 244;
}

double C038a::GetWeight()
{
    return 0.16666666666666666;
}

double C038a::GetBoundingRadius()
{
    return 0.5;
}

void C038a::PlaceHoles()
{
    PlaceWasherHole(*this);
}

void C038a::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWasherOutline(kRadius, kThickness, outline, normals);
}

int C038a::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

namespace
{

constexpr int kAeroTyre = 527;
constexpr int kKartTyre = 528;
// The "Add Part No." commands of the two tyres.
constexpr int32_t kTyreCommands[] = {195, 196};

} // namespace

int C038a::Accepts(CPart* part)
{
    // A null part is refused before its index is asked for.
    if (!part)
        return 0;
    const int index = part->GetCatalogueIndex();
    return index == kAeroTyre || index == kKartTyre ? 1 : 0;
}

void C038a::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

void C038a::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanionItems(menu, kTyreCommands);
}
