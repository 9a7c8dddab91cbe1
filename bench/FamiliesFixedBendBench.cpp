// Models of 2,000 and 10,000 parts born bent whose class alone makes the
// shape (the angle girders, the flanged double angle strip, the circular
// plate, the large flanged plate, flanged plate 52, the rod connectors), in
// turn: the heap that the first frame's display lists take per part. (The
// same triangles in one list take over a megabyte per part: every segment of
// a bent part draws the whole flat shape.)

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"
#include "parts/strips/AngleGirderCatalogue.h"

#include <map>
#include <vector>

namespace
{

constexpr int kColumns = 100;

CFamilyScene& FixedBendParts(int parts)
{
    static std::map<int, CFamilyScene*> scenes;
    CFamilyScene*& scene = scenes[parts];
    if (!scene)
    {
        // The longest girder is 36 1/2 inches, the large plate 14 1/2.
        const int rows = parts / kColumns;
        scene = new CFamilyScene(5, kColumns * 40 / 2 + 20, rows * 6 / 2 + 20);
        std::vector<int> indices(kAngleGirderIndices.begin(), kAngleGirderIndices.end());
        indices.insert(indices.end(), {252, 282, 768, 273, 729, 730});
        PlaceInTurns(*scene, indices, size_t(parts), EPartCount::placed,
                     {kColumns, 40, 6, -kColumns * 40 / 2.0, -rows * 6 / 2.0}, false, false);
    }
    return *scene;
}

void BM_FixedBendListMemoryPerPart(benchmark::State& state)
{
    CFamilyScene& scene = FixedBendParts(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.ListBytes());
    const double parts = double(scene.Model().GetPartCount());
    state.counters["kb_per_part"] = scene.ListBytes() / parts / 1024;
    state.counters["parts"] = parts;
}
BENCHMARK(BM_FixedBendListMemoryPerPart)->ArgName("parts")->Arg(2000)->Arg(10000)->Iterations(1);

} // namespace
