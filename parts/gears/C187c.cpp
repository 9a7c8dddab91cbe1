#include "parts/gears/MeshGears.h"

#include "framework/CmdUI.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C187c, CGear, kVersionableSchema)

namespace
{

constexpr int kTyreA045 = 941;
constexpr int kLowProfileTyre = 529;
constexpr int32_t kAddTyreCommands[] = {419, 182};

} // namespace

C187c::C187c(CModel* model) : CGear(model)
{
    Init(model, 7);
}

int C187c::GetCatalogueIndex()
{
    return 633;
}

// The hub's frame is turned over.
void C187c::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}

void C187c::PlaceHoles()
{
    if (m_holes.size() < 7)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0.5, 0, 0);
    // Six holes round the axle, the short ones in the flange, the long ones
    // through the hub's body.
    for (int i = 1; i <= 6; ++i)
    {
        const double a = (90 + 60 * (i - 1)) * std::numbers::pi / 180;
        const bool shortHole = i % 2 == 1;
        m_holes[size_t(i)]->InitVirtual(
            this, CTriplet(0.5 * std::sin(a), 0.5 * std::cos(a), shortHole ? -0.205 : 0.125),
            CTriplet(0, 0, 0), 0, shortHole ? 0.085 : 0.75, 0, 0);
    }
    GearedHubMesh().PrepareEdgeFlags();
}

int C187c::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    GearedHubMesh().Draw(*this, state, 0, 1);
    DrawHoles(state);
    return 1;
}

// An internal mesh: a gear within the hub's teeth, the hub counted 1 inch
// thick along the axis.
double C187c::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                             int* outKind)
{
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    auto* gear = dynamic_cast<CGear*>(other);
    if (!gear)
        return 0.0;
    const SPartPlacement placement = PlacementOf(*gear, *this);
    if (std::fabs(std::sin(placement.ax)) > 0.01 || std::fabs(std::sin(placement.ay)) > 0.01)
        return 0.0;
    const CTriplet& p = placement.position;
    if (std::fabs(p.z) > (GetThickness() + gear->GetThickness()) / 2)
        return 0.0;
    const double d2 = p.x * p.x + p.y * p.y;
    const double reach = GetRootRadius() - gear->GetTipRadius();
    const double depth = GetTipRadius() - gear->GetRootRadius();
    if (!(reach * reach <= d2 + 0.002 && depth * depth >= d2))
        return 0.0;
    // Inside the hub's teeth the gear turns the same way as the hub, where
    // wheels side by side turn against each other.
    return -GetAxisOrientationSign(view, ownUnit, other, otherUnit, kSignOfFacing) * 57 /
           double(gear->GetGearTeeth());
}

int C187c::Accepts(CPart* part)
{
    const int index = part ? part->GetCatalogueIndex() : -1;
    return index == kTyreA045 || index == kLowProfileTyre ? 1 : 0;
}

void C187c::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanionItems(menu, kAddTyreCommands);
}

void C187c::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}
