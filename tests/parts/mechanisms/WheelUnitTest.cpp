// A bossed wheel that is a unit by itself, as a user defines it: the wheel
// selected and entered as the unit's only master, and as its pivot or with
// its grub screw picked as the pivot, driven by the motion panel, saved and
// opened again; and the lone wheel dragged by its own turning arrow. Its
// grub screw is held in its boss and holds it to nothing else.

#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

constexpr float kSpeed = 300; // three degrees a tick
constexpr int kTicks = 20;

struct SWheel
{
    const char* what;
    int index;
};

void PrintTo(const SWheel& wheel, std::ostream* out)
{
    *out << wheel.what;
}

class WheelAsItsOwnPivotTest : public ::testing::TestWithParam<SWheel>
{
};

// The wheel turns about its own axis, its centre stays where it is, and the
// grub screw goes round with it in its boss. The unit's pivot is the wheel,
// or the grub screw when the user picked that: it holds the wheel to
// nothing, so the turn is still about the wheel's own axis.
void ExpectTurnsAboutItsOwnAxis(int index, bool pivotOnTheScrew)
{
    CMechanism m;
    CPart* wheel = m.Add(index);
    ASSERT_NE(wheel, nullptr);
    CHole* grubHole = wheel->GetGrubScrewHole();
    ASSERT_NE(grubHole, nullptr);
    CPart* grub = grubHole->GetOccupant();
    ASSERT_NE(grub, nullptr) << "the wheel came without its grub screw";
    const SVector axis = AxisOf(wheel);
    const SVector centre = OriginOf(wheel);
    const double grubFromAxis = FromAxis(OriginOf(grub), centre, axis);

    CUnit* unit = m.DefineUnit(u"Wheel", {wheel}, {}, pivotOnTheScrew ? grub : wheel);
    m.Watch("wheel", wheel, axis);
    m.Watch("grub screw", grub, axis);
    m.Drive(unit, kSpeed);
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(kTicks));
        EXPECT_NEAR(std::fabs(m.Turned("wheel")), 3.0 * kTicks * (half + 1), 1e-3);
        EXPECT_LT(m.Tilted("wheel"), 1e-3) << "turned about another axis than its own";
        EXPECT_LT(m.Went("wheel", {0, 0, 0}), 1e-4) << "the wheel's centre moved";
        EXPECT_LT(FromAxis(OriginOf(m.Part("wheel")), centre, axis), 1e-4);
        EXPECT_NEAR(m.Turned("grub screw"), m.Turned("wheel"), 1e-3);
        EXPECT_LT(m.Tilted("grub screw"), 1e-3);
        EXPECT_NEAR(FromAxis(OriginOf(m.Part("grub screw")), centre, axis), grubFromAxis, 1e-4);
        EXPECT_EQ(m.Part("wheel")->GetGrubScrewHole()->GetOccupant(), m.Part("grub screw"));
    }
}

TEST_P(WheelAsItsOwnPivotTest, TheWheelTurnsAboutItsOwnAxisAndTakesItsGrubScrewAlong)
{
    ExpectTurnsAboutItsOwnAxis(GetParam().index, false);
}

TEST_P(WheelAsItsOwnPivotTest, AUnitPivotedOnTheGrubScrewTurnsTheWheelAboutItsOwnAxis)
{
    ExpectTurnsAboutItsOwnAxis(GetParam().index, true);
}

// The lone wheel dragged by its turning arrow, as the Move command offers it:
// the arrows stand on the wheel's axis, and the wheel turns about that axis
// with the grub screw in its boss, not across the boss about the screw.
TEST_P(WheelAsItsOwnPivotTest, ADraggedLoneWheelTurnsAboutItsOwnAxisWithItsGrubScrew)
{
    CMechanism m;
    CPart* wheel = m.Add(GetParam().index);
    ASSERT_NE(wheel, nullptr);
    CPart* grub = wheel->GetGrubScrewHole() ? wheel->GetGrubScrewHole()->GetOccupant() : nullptr;
    ASSERT_NE(grub, nullptr);
    const SVector axis = AxisOf(wheel);
    const SVector centre = OriginOf(wheel);
    const double grubFromAxis = FromAxis(OriginOf(grub), centre, axis);
    SVector arrowsAxis{};
    EXPECT_NE(m.Arrows(wheel, &arrowsAxis) & (1 << 5), 0) << "no turning arrow";
    EXPECT_NEAR(std::fabs(Dot(arrowsAxis, axis)), 1, 1e-6) << "the arrows stand off the wheel's axis";
    m.Watch("wheel", wheel, axis);
    m.Watch("grub screw", grub, axis);
    ASSERT_TRUE(m.Drag(wheel, 1, 40));
    EXPECT_LT(m.Tilted("wheel"), 1e-3) << "turned about another axis than its own";
    EXPECT_LT(m.Went("wheel", {0, 0, 0}), 1e-4) << "the wheel's centre moved";
    EXPECT_GT(m.Went("wheel", {1, 0, 0}), 0.5) << "the wheel did not turn";
    EXPECT_LT(m.Tilted("grub screw"), 1e-3);
    EXPECT_NEAR(FromAxis(OriginOf(grub), centre, axis), grubFromAxis, 1e-4);
    EXPECT_GT(m.Went("grub screw", {0, 0, 0}), 1e-2) << "the grub screw stayed behind";
    EXPECT_EQ(wheel->GetGrubScrewHole()->GetOccupant(), grub);
    // Where the grub screw went, the wheel's tapped hole went too.
    float hole[16];
    wheel->GetGrubScrewHole()->GetWorldMatrix(hole);
    EXPECT_LT(FromAxis(OriginOf(grub), {hole[12], hole[13], hole[14]}, Unit({hole[8], hole[9], hole[10]})),
              1e-4)
        << "the grub screw left its hole's axis";
}

INSTANTIATE_TEST_SUITE_P(BossedWheels, WheelAsItsOwnPivotTest,
                         ::testing::Values(SWheel{"BushWheel", 101}, SWheel{"FiftySevenTeethGear", 192},
                                           SWheel{"OneAndAHalfInchPulleyWithBoss", 86}),
                         [](const ::testing::TestParamInfo<SWheel>& info)
                         { return std::string(info.param.what); });

} // namespace
