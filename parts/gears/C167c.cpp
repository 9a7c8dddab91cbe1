/*
 * Sets up a 16-tooth pinion with coarse teeth and a long boss on one face. The toothed body comes
 * from a mesh, while the boss and holes are drawn from the dimensions here. Its motion ratio comes
 * from SpurMeshRatio once the gear on the other side is known to fit.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C167c, CPinion, kVersionableSchema)

namespace
{

// Longer than an ordinary pinion's boss (CPinion::kBossLength, which a plain
// name would find first inside the class).
constexpr double kLongBossLength = 0.33594488188976374;
// Passed both to the boss holes and to the drawn boss, which keeps the two in line.
constexpr double kSetScrewFromEnd = 0.17188976377952755;

} // namespace

C167c::C167c(CModel* model) : CPinion(model)
{
    Init(model, 4);
}

int C167c::GetCatalogueIndex()
{
    return 599;
}

int C167c::GetGearTeeth()
{
    return 16;
}

double C167c::GetThickness()
{
    return 0.3125;
}

// Coarser teeth than the spur gears'.
double C167c::GetTipRadius()
{
    // For 16 teeth this is (1.0425 + 0.125) / 2, or about 0.584; the root is then about 0.459.
    return (GetGearTeeth() / 15.347 + 0.125) / 2;
}

double C167c::GetRootRadius()
{
    return GetTipRadius() - 0.125;
}

void C167c::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    const double t = GetThickness();
    PlaceCentreHole(*this, kBoreRadius);
    // Measured from the back face, so the length is the thickness plus the boss: 0.3125 + 0.3359,
    // about 0.648.
    PlaceBossHoles(CTriplet(0, 0, -t / 2), t + kLongBossLength, kBossRadius, kSetScrewFromEnd, 0, 0,
                   kBoreRadius, 0);
    LargeToothedPinionMesh().PrepareEdgeFlags();
}

int C167c::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    glRotated(90, 0, 0, 1);
    LargeToothedPinionMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    glPushMatrix();
    // The boss itself starts at the front face, half the thickness from the middle.
    glTranslated(0, 0, GetThickness() / 2);
    DrawBoss(state, kBossRadius, kLongBossLength, kSetScrewFromEnd, 0, 0, 0, kBoreRadius, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

double C167c::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                             int* outKind)
{
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    // Its coarse teeth fit only its own kind and the geared roller race.
    auto* gear =
        dynamic_cast<C167c*>(other) || dynamic_cast<C167a_2*>(other) ? dynamic_cast<CGear*>(other) : nullptr;
    // Also covers a null part, since dynamic_cast passes null through.
    if (!gear)
        return 0.0;
    return SpurMeshRatio(view, ownUnit, *gear, otherUnit);
}
