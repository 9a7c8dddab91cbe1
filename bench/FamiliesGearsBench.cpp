// A model of 2,000 gears (pinions, gear wheels, contrate and bevel gears,
// helical gears and worms, one of each class in turn), drawn offscreen: the
// first frame, which compiles every list, and a frame from the lists, each
// beside the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "parts/gears/RegisterGears.h"

#include <vector>

namespace
{

#if defined(__SANITIZE_ADDRESS__)
// The sanitized test run only checks that the benchmark still runs.
constexpr int kParts = 100;
#else
constexpr int kParts = 2000;
#endif

// One of each class in turn, on a grid of 50 by 40 places 6 inches apart.
CFamilyScene& Gears()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(26, 160, 125);
        const std::vector<int> indices = GearIndices();
        for (int i = 0; i < kParts; ++i)
            s->Place(indices[size_t(i) % indices.size()], float((i % 50) * 6 - 147),
                     float((i / 50) * 6 - 117));
        s->Ready();
        return s;
    }();
    return *scene;
}

void BM_GearsFirstFrameBesideOneList(benchmark::State& state)
{
    Gears().RunFirstFrame(state);
}
BENCHMARK(BM_GearsFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GearsWarmFrameBesideOneList(benchmark::State& state)
{
    Gears().RunWarmFrame(state);
}
BENCHMARK(BM_GearsWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
