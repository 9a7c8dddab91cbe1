// A model of 2,000 drive parts (sprocket wheels, the geared ball race, gear
// rings, the geared hub, dog clutches, pawls, cams, the rack segment, the
// toothed quadrant and the geared roller race, one of each class in turn),
// drawn offscreen: the first frame, which compiles every list, and a frame
// from the lists, each beside the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"

#include <vector>

namespace
{

constexpr int kParts = kSceneParts;

// One of each class in turn, on a grid of 50 by 40 places 14 inches apart:
// the roller race is 12 inches across.
CFamilyScene& Drives()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(27, 360, 285);
        PlaceInTurns(*s, kDriveIndices, kParts, EPartCount::placed, {50, 14, 14, -343, -273});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Drives, Drives);

} // namespace
