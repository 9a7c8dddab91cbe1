// A model of 2,000 bent sheet parts (bearings and trunnions, hooks, rod
// connectors, the flanged plates 52 and 236, the girder frame, the rack
// strip, the spring and the seat) with the coupling and the swivel bearing
// built on the bearing, one of each in turn, drawn offscreen: the first
// frame, which compiles every list, and a frame from the lists, each beside
// the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "parts/plates/RegisterSheetPlates.h"

#include <vector>

namespace
{

constexpr int kParts = kSceneParts;

// One of each class in turn, on a grid of 50 by 40 places 8 inches apart.
CFamilyScene& BentSheets()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(5, 210, 160);
        std::vector<int> indices = BentSheetPartIndices();
        indices.push_back(515); // the universal coupling
        indices.push_back(589); // the swivel bearing
        PlaceInTurns(*s, indices, kParts, EPartCount::placed, {50, 8, 8, -196, -156});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(BentSheets, BentSheets);

} // namespace
