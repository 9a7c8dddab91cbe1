// Two models of 2,000 parts, one of each class in turn, drawn offscreen: the
// bent strips, brackets, cranks, double angle strips and braced, angle,
// narrow, obtuse and flat girders and girder brackets; and the rack strips,
// wiper arms and S strips, narrow strips and brackets, fishplates and corner
// brackets, curved strips, flat rings and channel segments. For each, the
// first frame, which compiles every list, and a frame from the lists, each
// beside the same geometry called as one display list.

#include "bench/FamilyScene.h"
#include "framework/PartFamilies.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/BracketCatalogue.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/RackStripCatalogue.h"
#include "parts/strips/WiperArmCatalogue.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace
{

constexpr int kParts = 2000;
constexpr int kColumns = 40;

// The families' classes in turn, kColumns to a row, the columns and rows
// the given inches apart.
CFamilyScene* BuildScene(uint32_t seed, double halfWidth, double halfHeight,
                         std::initializer_list<std::span<const int>> families, float columnStep,
                         float rowStep)
{
    auto* s = new CFamilyScene(seed, halfWidth, halfHeight);
    std::vector<int> indices;
    for (std::span<const int> family : families)
        indices.insert(indices.end(), family.begin(), family.end());
    PlaceInTurns(
        *s, indices, kParts, EPartCount::placed,
        {kColumns, columnStep, rowStep, -kColumns * columnStep / 2, -kParts / kColumns * rowStep / 2});
    return s;
}

CFamilyScene& Girders()
{
    // The longest girder is 36 1/2 inches.
    static CFamilyScene* scene =
        BuildScene(3, 820, 615,
                   {std::span<const int>(kBentStripIndices), std::span<const int>(kDoubleAngleStripIndices),
                    std::span<const int>(kBracedGirderIndices), std::span<const int>(kAngleGirderIndices),
                    std::span<const int>(kFlatGirderIndices)},
                   40, 4);
    return *scene;
}

CFamilyScene& StripParts()
{
    // The longest narrow strip is 24 1/2 inches, the large ring 6 across.
    static CFamilyScene* scene =
        BuildScene(4, 600, 450,
                   {std::span<const int>(kRackStripIndices), std::span<const int>(kWiperArmIndices),
                    std::span<const int>(kNarrowStripIndices), std::span<const int>(kBracketIndices),
                    std::span<const int>(kCurvedRingIndices)},
                   28, 7);
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(StripsGirders, Girders);
TV_FAMILY_FRAME_BENCHMARKS(StripParts, StripParts);

} // namespace
