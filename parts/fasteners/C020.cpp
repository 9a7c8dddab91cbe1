/*
 * Builds a flanged wheel from a disc, a boss, a centre bore and four round holes, and offers the
 * one companion part it accepts. The constructor creates eight holes before PlaceHoles shapes them
 * by index, so the count and the indices have to stay in step.
 */
#include "parts/fasteners/BushWheels.h"

#include "parts/fasteners/WheelParts.h"

TV_IMPLEMENT_SERIAL(C020, CFlangedWheel, kVersionableSchema)

namespace
{

constexpr int kCylinder = 738;        // 216
constexpr int32_t kAddCylinder = 172; // "Add Part No. 216"

} // namespace

C020::C020(CModel* model) : CFlangedWheel(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(8);
    PlaceHoles();
}

int C020::GetCatalogueIndex()
{
    return 79;
}

void C020::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWheelDisc(outline, normals, 0.671875, GetThickness(), true);
}

void C020::PlaceHoles()
{
    if (m_holes.size() < 8)
        return;
    // Indices 1 to 5 are cut here, all through the disc's thickness; 0, 6 and 7 are not.
    const double t = GetThickness();
    CutCentre(*this, 1, 0.1875, t);
    CutRoundHole(*this, 2, -0.40625, 0, t);
    CutRoundHole(*this, 3, 0, -0.40625, t);
    CutRoundHole(*this, 4, 0, 0.40625, t);
    CutRoundHole(*this, 5, 0.40625, 0, t);
    PlaceBoss();
}

int C020::Accepts(CPart* part)
{
    return IsOneOf(part, {kCylinder}) ? 1 : 0;
}

void C020::OnUpdateAddPart(CCmdUI* ui)
{
    EnableCompanionParts(ui);
}

void C020::CustomizeContextMenu(CContextMenu& menu)
{
    // This command adds the same part that Accepts admits.
    const int32_t commands[] = {kAddCylinder};
    AppendCompanionItems(menu, commands);
}
