// A document of 2,000 parts made of the motors and gearboxes (clockwork,
// electric, power drive and geared motors and the motor units), drawn
// offscreen: the first frame, which compiles every list, and a frame from
// the lists, each beside the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"

namespace
{

constexpr size_t kParts = kSceneParts;
constexpr int kColumns = 50;
// The largest motor (M2-2) is 4.5 inches long.
constexpr double kSpacing = 7.0;

CFamilyScene& Motors()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(29, 180, 145);
        PlaceInTurns(*s, kMotorIndices, kParts, EPartCount::inModel,
                     {kColumns, kSpacing, kSpacing, -175, -140});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Motors, Motors);

} // namespace
