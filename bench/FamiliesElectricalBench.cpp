// A document of 2,000 parts made of the electrical set (coils, core holder,
// cores, magnets, lamps), the battery boxes, the rigid mesh and outline parts
// and the ball thrust race set (with the bolts they are given), drawn
// offscreen: the first frame, which compiles every list, and a frame from
// the lists, each beside the same geometry called as one display list.

#include "bench/FamilyScene.h"

#include <iterator>

namespace
{

#if defined(__SANITIZE_ADDRESS__)
// The sanitized test run only checks that the benchmark still runs.
constexpr size_t kParts = 100;
#else
constexpr size_t kParts = 2000;
#endif
constexpr int kColumns = 50;
constexpr double kSpacing = 6.0;

// One of each class of these families.
const int kClasses[] = {871, 875, 879, 880, 881, 882, 920, 926, 889, 891, 892, 894, 898, 902, 906, 943,
                        948, 247, 608, 611, 735, 798, 799, 800, 801, 803, 922, 923, 924, 601, 603, 604};

CFamilyScene& Electrical()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(5, 160, 128);
        for (size_t k = 0; s->Model().GetPartCount() < kParts; ++k)
            s->Place(kClasses[k % std::size(kClasses)], float(double(int(k) % kColumns) * kSpacing - 150),
                     float(double(int(k) / kColumns) * kSpacing - 120));
        s->Ready();
        return s;
    }();
    return *scene;
}

void BM_ElectricalFirstFrameBesideOneList(benchmark::State& state)
{
    Electrical().RunFirstFrame(state);
}
BENCHMARK(BM_ElectricalFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ElectricalWarmFrameBesideOneList(benchmark::State& state)
{
    Electrical().RunWarmFrame(state);
}
BENCHMARK(BM_ElectricalWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
