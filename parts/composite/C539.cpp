/*
 * Describes a mesh-drawn part with two holes and an archive record that ends with its third
 * colour.
 */
#include "parts/composite/Lamps.h"

#include "framework/CmdUI.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C539, CMeshPart, kVersionableSchema)

C539::C539(CModel* model) : CMeshPart(model)
{
    Init(model, 2);
}

void C539::Serialize(CArchive& ar)
{
    // The base's data precedes the colour; a field put between them would shift what follows on
    // loading.
    CMeshPart::Serialize(ar);
    SerializeOldThirdColour(ar, m_thirdColour);
}

std::span<const SHoleSpec> C539::GetHoleTable()
{
    static const SHoleSpec kHoles[] = {{0.5, 0, 0, 0, 0, 0, 0, 0.11}, {-0.5, 0, 0, 0, 0, 0, 0, 0.11}};
    return kHoles;
}

void C539::ApplyMeshTransform()
{
    // Lowers the mesh by 0.086, while the hole table keeps z 0.
    glTranslated(0, 0, -0.086);
}

void C539::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C539::Accepts(CPart* part)
{
    return IndexIn(part, {894, 898, 902, 906}) ? 1 : 0;
}

void C539::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {406, 407, 408, 409});
}
