// A document of 2,000 parts made of the keyway, pivot and tri-axle rods,
// screwed rods and pins, Allen and pivot bolts, screw parts, collars,
// couplings, bosses and rod fittings (with the grub screws they are given),
// drawn offscreen: the first frame, which compiles every list, and a frame
// from the lists, each beside the same geometry called as one display list.

#include "bench/FamilyScene.h"

#include <iterator>

namespace
{

constexpr size_t kParts = 2000;
constexpr int kColumns = 50;
constexpr double kSpacing = 3.0;

// One of each class of these families.
const int kClasses[] = {745, 746, 747, 748, 914, 915, 916, 921, 845, 846, 847, 848, 849, 850, 851,
                        852, 961, 802, 359, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371,
                        372, 373, 374, 925, 466, 467, 468, 469, 240, 450, 452, 455, 457, 459, 545,
                        548, 550, 552, 554, 796, 481, 510, 606, 613, 292, 293, 294, 295, 302, 303,
                        304, 305, 306, 307, 511, 519, 512, 605, 437, 539, 360};

// The classes in turn on a grid; the grub screws they get count among the
// parts.
CFamilyScene& RodsFasteners()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(5, 80, 64);
        PlaceInTurns(*s, kClasses, kParts, EPartCount::inModel, {kColumns, kSpacing, kSpacing, -75, -60});
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(RodsFasteners, RodsFasteners);

} // namespace
