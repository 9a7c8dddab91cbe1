// A model of 2,000 bent strips, brackets, cranks, double angle strips and
// braced, angle, narrow, obtuse and flat girders and girder brackets, one of
// each class in turn, drawn offscreen: the first frame, which compiles every
// list, and a frame from the lists, each beside the same geometry called as
// one display list.

#include "bench/FamilyScene.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"

#include <span>
#include <vector>

namespace
{

constexpr int kParts = 2000;
constexpr int kColumns = 40;
constexpr float kColumnStep = 40; // inches: the longest girder is 36 1/2
constexpr float kRowStep = 4;

CFamilyScene& Girders()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(3, 820, 615);
        std::vector<int> indices;
        for (std::span<const int> family :
             {std::span<const int>(kBentStripIndices), std::span<const int>(kDoubleAngleStripIndices),
              std::span<const int>(kBracedGirderIndices), std::span<const int>(kAngleGirderIndices),
              std::span<const int>(kFlatGirderIndices)})
            indices.insert(indices.end(), family.begin(), family.end());
        for (int k = 0; k < kParts; ++k)
            s->Place(indices[size_t(k) % indices.size()],
                     float(k % kColumns) * kColumnStep - kColumns * kColumnStep / 2,
                     float(k / kColumns) * kRowStep - kParts / kColumns * kRowStep / 2);
        s->Ready();
        return s;
    }();
    return *scene;
}

void BM_StripsGirdersFirstFrameBesideOneList(benchmark::State& state)
{
    Girders().RunFirstFrame(state);
}
BENCHMARK(BM_StripsGirdersFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StripsGirdersWarmFrameBesideOneList(benchmark::State& state)
{
    Girders().RunWarmFrame(state);
}
BENCHMARK(BM_StripsGirdersWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
