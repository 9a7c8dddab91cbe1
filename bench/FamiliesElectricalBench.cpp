// A document of 2,000 parts made of the electrical set (coils, core holder,
// cores, magnets, lamps), the battery boxes, the rigid mesh and outline parts
// and the ball thrust race set (with the bolts they are given), drawn
// offscreen: the first frame, which compiles every list, and a frame from
// the lists, each beside the same geometry called as one display list.

#include "bench/FamilyScene.h"

#include <iterator>

namespace
{

constexpr size_t kParts = kSceneParts;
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
        PlaceInTurns(*s, kClasses, kParts, EPartCount::inModel, {kColumns, kSpacing, kSpacing, -150, -120});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Electrical, Electrical);

} // namespace
