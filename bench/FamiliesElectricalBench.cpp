// A document of 2,000 parts made of the electrical set (coils, core holder,
// cores, magnets, lamps), the battery boxes, the rigid mesh and outline parts
// and the ball thrust race set (with the bolts they are given), drawn
// offscreen: the first frame, which compiles every list, and a frame from
// the lists, each beside the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"

#include <span>
#include <vector>

namespace
{

constexpr size_t kParts = kSceneParts;
constexpr int kColumns = 50;
constexpr double kSpacing = 6.0;

// One of each class of these families, family after family.
std::vector<int> Classes()
{
    std::vector<int> all;
    for (std::span<const int> family :
         {kElectricalIndices, kMagnetAndLampIndices, kBatteryBoxIndices, kRigidIndices, kBallRaceIndices})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

CFamilyScene& Electrical()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(5, 160, 128);
        PlaceInTurns(*s, Classes(), kParts, EPartCount::inModel, {kColumns, kSpacing, kSpacing, -150, -120});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Electrical, Electrical);

} // namespace
