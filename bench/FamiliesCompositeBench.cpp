// A document of 2,000 parts of the composite family (round discs and
// flanges, boiler ends, circular girders, hinges and eccentrics with their
// grub screws), added as the desktop adds them and drawn offscreen: the first
// frame, which compiles every piece's lists, and a frame from the lists, each
// beside the same triangles called as one display list.

#include "bench/FamilyScene.h"

#include <iterator>

namespace
{

#if defined(__SANITIZE_ADDRESS__)
// The sanitized test run only checks that the benchmark still runs.
constexpr size_t kParts = 60;
#else
constexpr size_t kParts = 2000;
#endif
constexpr int kColumns = 50;
constexpr float kPitch = 11.0f; // the flanged ring is 9 7/8 inch across
// One of each class in turn.
constexpr int kClasses[] = {464, 474, 492, 495, 530, 531, 533, 535, 536, 585, 588, 598, 671};

CFamilyScene& Composites()
{
    static CFamilyScene* scene = []
    {
        auto* s = new CFamilyScene(3, 300, 225);
        // The eccentrics' grub screws count as parts of their own.
        PlaceInTurns(*s, kClasses, kParts, EPartCount::inModel,
                     {kColumns, kPitch, kPitch, -kColumns * kPitch / 2, -20 * kPitch}, true);
        return s;
    }();
    return *scene;
}

TV_FAMILY_FRAME_BENCHMARKS(Composites, Composites);

} // namespace
