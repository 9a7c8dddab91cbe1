/*
 * A sprocket drawn from a ready-made mesh that takes one kind of companion part, told by its
 * catalogue index. The context menu offers a single command, and Accepts checks the part itself.
 */
#include "parts/gears/SprocketCatalogue.h"

#include "framework/CmdUI.h"
#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(CP096, CSprocketGear, kVersionableSchema)

namespace
{

constexpr int kColletNutIndex = 360;
constexpr int32_t kAddColletNut = 197;

} // namespace

CP096::CP096(CModel* model) : CSprocketGear(model)
{
    Init(model, 1);
}

int CP096::GetCatalogueIndex()
{
    return 388;
}

void CP096::PlaceHoles()
{
    // With no holes this return skips the edge flags below as well.
    if (m_holes.empty())
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0, 0, 0);
    PlasticSprocketMesh().PrepareEdgeFlags();
}

int CP096::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    glTranslated(0, 0, -0.11778);
    glRotated(90, 1, 0, 0);
    PlasticSprocketMesh().Draw(*this, state, 0, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

int CP096::Accepts(CPart* part)
{
    // The && binds before the ?:, so a null part gives 0 without being asked for its index.
    return part && part->GetCatalogueIndex() == kColletNutIndex ? 1 : 0;
}

void CP096::CustomizeContextMenu(CContextMenu& menu)
{
    static const int32_t kCommands[] = {kAddColletNut};
    AppendCompanionItems(menu, kCommands);
}

void CP096::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}
