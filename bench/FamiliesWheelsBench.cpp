// A document of 2,000 parts made of the springs, shock absorbers, spring
// clip, face plates, fan and commutator, pulleys, wheels, rings and tyres
// (with the fasteners their bosses are given), drawn offscreen: the first
// frame, which compiles every list, and a frame from the lists, each beside
// the same geometry called as one display list.

#include "bench/FamilyScene.h"

#include <iterator>

namespace
{

constexpr size_t kParts = 2000;
constexpr int kColumns = 50;
constexpr double kSpacing = 3.0;

// One of each class of these families.
const int kClasses[] = {249, 476, 477, 480, 478, 479, 236, 439, 441, 442, 444, 561, 917, 101, 104, 107, 865,
                        867, 869, 103, 106, 79,  83,  100, 71,  73,  81,  85,  86,  88,  89,  90,  92,  93,
                        94,  95,  96,  98,  99,  482, 629, 69,  502, 617, 620, 623, 626, 630, 634, 635, 636,
                        853, 854, 855, 521, 522, 523, 524, 525, 526, 527, 528, 529, 560, 856, 941};

// The classes in turn on a grid; the fasteners they get count among the
// parts.
CFamilyScene& Wheels()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(22, 80, 64);
        PlaceInTurns(*s, kClasses, kParts, EPartCount::inModel, {kColumns, kSpacing, kSpacing, -75, -60});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Wheels, Wheels);

} // namespace
