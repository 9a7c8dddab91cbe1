/*
 * Describes a mesh-drawn part with two plain holes and a tapped side hole, and makes the screw for
 * it from the part class table.
 */
#include "parts/composite/Lamps.h"

#include "framework/CmdUI.h"
#include "framework/PartClassTable.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C538, CMeshPart, kVersionableSchema)

namespace
{

// The bolt 37b that holds the core or magnet.
constexpr int kSideBoltIndex = 239;

} // namespace

C538::C538(CModel* model) : CMeshPart(model)
{
    Init(model, 3);
}

std::span<const SHoleSpec> C538::GetHoleTable()
{
    // The first two have z at half their 0.047 length, so they start at z 0.
    static const SHoleSpec kHoles[] = {{0.5, 0, 0.047 / 2, 0, 0, 0, 0, 0.047},
                                       {-0.5, 0, 0.047 / 2, 0, 0, 0, 0, 0.047},
                                       {0, 0.332, 0.25, 90, 0, 0, 1, 0.16}};
    return kHoles;
}

void C538::ApplyMeshTransform()
{
    // Sends mesh point (x, y) to (-x, -y).
    glRotated(180, 0, 0, 1);
}

std::unique_ptr<CPart> C538::CreateGrubScrew(CModel* model)
{
    // A null model, an unknown index or an entry without a create function gives nullptr;
    // otherwise the caller owns the new screw.
    const SPartClass* entry = model ? FindPartClassByIndex(kSideBoltIndex) : nullptr;
    if (!entry || !entry->create)
        return nullptr;
    return std::unique_ptr<CPart>(entry->create(model));
}

void C538::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C538::Accepts(CPart* part)
{
    return IndexIn(part, {889, 880}) ? 1 : 0;
}

void C538::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {204, 201});
}
