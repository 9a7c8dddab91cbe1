// A model of 2,000 sheet parts of the plate families beside the flat plates
// (flanged, curved, rolled, flexible, plastic, transparent, strip, triangular,
// shaped, circular plates, gussets and brackets, one of each in turn, many
// born bent), drawn offscreen: the first frame, which compiles every list,
// and a frame from the lists, each beside the same geometry called as one
// display list.

#include "bench/FamilyScene.h"
#include "parts/plates/RegisterSheetPlates.h"

#include <vector>

namespace
{

constexpr int kParts = kSceneParts;

// One of each class in turn, on a grid of 50 by 40 places 8 inches apart.
CFamilyScene& Plates()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(5, 210, 160);
        PlaceInTurns(*s, SheetPlateIndices(), kParts, EPartCount::placed, {50, 8, 8, -196, -156});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Plates, Plates);

} // namespace
