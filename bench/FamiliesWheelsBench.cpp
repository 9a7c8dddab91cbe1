// A document of 2,000 parts made of the springs, shock absorbers, spring
// clip, face plates, fan and commutator, pulleys, wheels, rings and tyres
// (with the fasteners their bosses are given), drawn offscreen: the first
// frame, which compiles every list, and a frame from the lists, each beside
// the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"

#include <iterator>

namespace
{

constexpr size_t kParts = 2000;
constexpr int kColumns = 50;
constexpr double kSpacing = 3.0;

// The classes in turn on a grid; the fasteners they get count among the
// parts.
CFamilyScene& Wheels()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(22, 80, 64);
        PlaceInTurns(*s, kWheelPulleySpringIndices, kParts, EPartCount::inModel,
                     {kColumns, kSpacing, kSpacing, -75, -60});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Wheels, Wheels);

} // namespace
