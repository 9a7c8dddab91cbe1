/*
 * Adds a boss, with its bore and set-screw holes, to a mesh part. Holes and drawing share the same
 * constants and BossLength, so they stay aligned.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Triplet.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CShaftingStandard, CMeshPart)

namespace
{

constexpr double kBossRadius = 0.1875;
constexpr double kBoreRadius = 0.0815;
constexpr double kSetScrewFromEnd = 0.125;

double BossLength(CPart& part)
{
    // A thickness of 0.0625 gives 0.328125, which puts the set screws at 0.203125 in DrawGeometry.
    return part.GetThickness() + 0.265625;
}

} // namespace

void CShaftingStandard::PlaceHoles()
{
    CMeshPart::PlaceHoles();
    // The bore and the two set-screw holes are the last three.
    if (m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), BossLength(*this), kBossRadius, kSetScrewFromEnd, 0, 1, kBoreRadius,
                       0);
}

void CShaftingStandard::ApplyMeshTransform()
{
    // OpenGL applies the later call first: vertices are shifted, then turned about y.
    glRotated(180, 0, 1, 0);
    glTranslated(0, -GetDrop(), -GetThickness() - 0.015625);
}

int CShaftingStandard::DrawGeometry(CRenderState& state)
{
    const double length = BossLength(*this);
    DrawBoss(state, kBossRadius, length, length - kSetScrewFromEnd, 1, 1, 0, kBoreRadius, 0);
    return CMeshPart::DrawGeometry(state);
}
