#include "parts/plates/Bearing.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/plates/PlateParts.h"
#include "parts/strips/BentStripCatalogue.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CBearing, CBendablePart)

namespace
{

constexpr double kEndHoleX = 0.65625;
constexpr double kBossHeight = 0.3125;
constexpr double kBossRadius = 0.1875;
constexpr double kSetScrewDepth = 0.125;
constexpr double kBoreRadius = 0.0815;

} // namespace

CBearing::CBearing(CModel* model) : CBendablePart(model)
{
    if (!model)
        return;
    CBearing::CreateDefaultBends();
    AddHoles(6);
    CBearing::PlaceHoles();
}

void CBearing::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertBendLine(m_bends.get(), 180, GetEndBendOffset(), -90);
    InsertBendLine(m_bends.get(), 0, GetEndBendOffset(), -90);
}

void CBearing::PlaceHoles()
{
    // A damaged record without the boss's holes keeps what it has.
    if (m_holes.size() < 6)
        return;
    size_t i = 0;
    for (double x = -kEndHoleX; x <= kEndHoleX; x += kEndHoleX)
        PlaceHole(*this, i++, x, 0);
    // The boss bore takes the centre hole's place.
    m_holes[1]->SetVisible(0);
    PlaceBossHoles(CTriplet(0, 0, GetBossBase()), kBossHeight, kBossRadius, kSetScrewDepth, 0, 1, kBoreRadius,
                   0);
}

void CBearing::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(0, 0, 0.21875, t, Radians(275), Radians(332), outline, normals, 0, 0);
    AddOutlineArc(kEndHoleX, 0, 0.15625, t, Radians(213), Radians(355), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 0, false);
    MirrorOutline(outline, normals, 1, true);
}

int CBearing::DrawGeometry(CRenderState& state)
{
    const int drawn = CBendablePart::DrawGeometry(state);
    // Only the segment that holds the centre hole carries the boss, so that
    // it is drawn once whatever the bends.
    if (DrawsSegmentHolding(*this, 0, 0))
    {
        glPushMatrix();
        glTranslated(0, 0, GetBossBase());
        DrawBoss(state, kBossRadius, kBossHeight, kBossHeight - kSetScrewDepth, 1, 1, 0, kBoreRadius, 0);
        glPopMatrix();
    }
    return drawn;
}
