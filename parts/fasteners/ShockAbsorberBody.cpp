/*
 * Holds what the two shock absorber bodies share, while the derived classes supply the partner's
 * index, the mesh and its lift. Both the partner and the spring are accepted and offered in the
 * menu, but MountOn places a body only against its partner.
 */
#include "parts/fasteners/Springs.h"

#include "framework/CmdUI.h"
#include "framework/ContextMenu.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CShockAbsorberBody, CUnbendablePart)

namespace
{

// "Add Part No. 120df", "120dm", "120dr".
constexpr int32_t kAddFemale = 198;
constexpr int32_t kAddMale = 199;
constexpr int32_t kAddSpring = 200;

} // namespace

void CShockAbsorberBody::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.5f);
}

int CShockAbsorberBody::Accepts(CPart* part)
{
    return IsOneOf(part, {GetPartnerIndex(), kSpring}) ? 1 : 0;
}

void CShockAbsorberBody::OnUpdateAddPart(CCmdUI* ui)
{
    EnableCompanionParts(ui);
}

void CShockAbsorberBody::CustomizeContextMenu(CContextMenu& menu)
{
    // A body whose partner is kMale offers 199, the other one 198, and both offer 200.
    const int32_t commands[] = {GetPartnerIndex() == kMale ? kAddMale : kAddFemale, kAddSpring};
    AppendCompanionItems(menu, commands);
}

int CShockAbsorberBody::MountOn(CPart* part)
{
    if (!IsOneOf(part, {GetPartnerIndex()}))
        return 0;
    // Face to face with the other body, 1.5 along its axis.
    MountOnHost(*this, *part, 1.5, 180, 1, 0, 0);
    return 1;
}

void CShockAbsorberBody::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0.08, 0, 0), CTriplet(0, -90, 0), 0, 0.25, 0, 0);
    GetMesh().PrepareEdgeFlags();
}

int CShockAbsorberBody::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // The mesh is first turned so that its y axis points along -z, then lifted; the holes are
    // drawn after the pop, in the part's own frame.
    glTranslated(0, 0, GetMeshLift());
    glRotated(-90, 1, 0, 0);
    GetMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
