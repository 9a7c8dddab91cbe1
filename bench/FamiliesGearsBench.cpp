// A model of 2,000 gears (pinions, gear wheels, contrate and bevel gears,
// helical gears and worms, one of each class in turn), drawn offscreen: the
// first frame, which compiles every list, and a frame from the lists, each
// beside the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"

#include <vector>

namespace
{

constexpr int kParts = kSceneParts;

// One of each class in turn, on a grid of 50 by 40 places 6 inches apart.
CFamilyScene& Gears()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(26, 160, 125);
        PlaceInTurns(*s, kGearIndices, kParts, EPartCount::placed, {50, 6, 6, -147, -117});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Gears, Gears);

} // namespace
