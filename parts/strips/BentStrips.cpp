// What the bent strips, brackets and cranks share: the boss, the cranks'
// holes and the bell cranks' L.

#include "parts/strips/BentStripCatalogue.h"

#include "framework/Bends.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/strips/SheetSetUp.h"

#include <GL/gl.h>
#include <numbers>

namespace
{

constexpr double kBossRadius = 0.1875;
constexpr double kBossHeight = 0.375;
constexpr double kBossCrossLevel = 0.25;
constexpr double kBossSetScrewDepth = 0.125;
constexpr double kBoreRadius = 0.0815;

} // namespace

bool DrawsSegmentHolding(CBendPart& part, double x, double y)
{
    CBends* bends = part.GetBends();
    if (!part.HasBends() || !bends)
        return true;
    // The segment before line k keeps the side of the line that it does not
    // turn; the last segment lies beyond every line.
    const CTriplet point(x, y, 0);
    // Starts at the last segment: with two lines that both turn the point, the answer stays 2.
    int holding = bends->GetCount();
    for (int k = 0; k < bends->GetCount(); ++k)
    {
        CGeneralBend* line = bends->GetAt(k);
        // TransformPoint is called for its answer alone, so the matrices it may leave go to a
        // throwaway stack.
        CMatrixStack unused;
        if (line->IsLineDrawn() && !line->TransformPoint(point, unused))
        {
            holding = k;
            break;
        }
    }
    return part.GetSegmentIndex() == holding;
}

void DrawStripBoss(CStrip& strip, CRenderState& state, double x, double z, double turn, int bottomDisc,
                   int topDisc, int shape)
{
    // The part is drawn once per segment, so without this test a bent crank would repeat its boss.
    if (!DrawsSegmentHolding(strip, x, 0))
        return;
    glPushMatrix();
    glTranslated(x, 0, z);
    // Turning after the move spins the boss about its own axis, not about the part's origin.
    if (turn != 0)
        glRotated(turn, 0, 0, 1);
    strip.DrawBoss(state, kBossRadius, kBossHeight, kBossCrossLevel, bottomDisc, topDisc, shape, kBoreRadius,
                   0);
    glPopMatrix();
}

void PlaceCrankHoles(CStrip& strip, int hiddenHole, double x, double z, int boreKind)
{
    // The qualified call skips virtual dispatch; a crank's PlaceHoles override that calls this
    // function would otherwise recurse without end.
    strip.CStrip::PlaceHoles();
    if (CHole* hidden = FindPartHole(strip, hiddenHole))
        hidden->SetVisible(0);
    // A damaged record without the boss's holes keeps the row alone.
    if (strip.GetHoles().size() >= size_t(strip.GetHoleCount() + 3))
        strip.PlaceBossHoles(CTriplet(x, 0, z), kBossHeight, kBossRadius, kBossSetScrewDepth, 0, 1,
                             kBoreRadius, boreKind);
}

void PlaceBellCrankHoles(CStrip& strip, int cornerVisible)
{
    const double slot = strip.GetEndSlotLength();
    // Indices run down the y arm from y = 1 to the corner, then out along the x arm to x = 1.
    SetUpSheetHole(strip, 0, CTriplet(0, 1, 0), CTriplet(0, 0, 0), 0, 0);
    SetUpSheetHole(strip, 1, CTriplet(0, 0.5, 0), CTriplet(0, 0, 90), slot, 90);
    SetUpSheetHole(strip, 2, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0, cornerVisible);
    SetUpSheetHole(strip, 3, CTriplet(0.5, 0, 0), CTriplet(0, 0, 0), slot, 0);
    SetUpSheetHole(strip, 4, CTriplet(1, 0, 0), CTriplet(0, 0, 0), 0, 0);
}

void BuildBellCrankOutline(CStrip& strip, COutline& outline, CPointArray& normals)
{
    const double t = strip.GetThickness();
    // The outline runs counter-clockwise, from (1, -0.25) round the tip to (1, 0.25).
    AddOutlineArc(1, 0, 0.25, t, 3 * std::numbers::pi / 2, 5 * std::numbers::pi / 2, outline, normals, 0, 0);
    // This normal ends the x arm's upper edge; the next starts the y arm's inner edge, keeping the
    // corner sharp.
    AddOutlinePoint(0.25, 0.25, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(0.25, 0.25, t, 1, 0, 0, outline, normals);
    AddOutlineArc(0, 1, 0.25, t, 0, std::numbers::pi, outline, normals, 0, 0);
    // Turns from (-0.25, 0) to (0, -0.25); closing then adds the straight lower edge back to the
    // start.
    AddOutlineArc(0, 0, 0.25, t, std::numbers::pi, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    CloseOutline(outline, normals);
}
