// A bossed wheel that is a unit by itself, as a user defines it: the wheel
// selected and entered as the unit's only master and as its pivot, driven by
// the motion panel, saved and opened again. Its grub screw is held in its
// boss and holds it to nothing else.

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
// grub screw goes round with it in its boss.
TEST_P(WheelAsItsOwnPivotTest, TheWheelTurnsAboutItsOwnAxisAndTakesItsGrubScrewAlong)
{
    CMechanism m;
    CPart* wheel = m.Add(GetParam().index);
    ASSERT_NE(wheel, nullptr);
    CHole* grubHole = wheel->GetGrubScrewHole();
    ASSERT_NE(grubHole, nullptr);
    CPart* grub = grubHole->GetOccupant();
    ASSERT_NE(grub, nullptr) << "the wheel came without its grub screw";
    const SVector axis = AxisOf(wheel);
    const SVector centre = OriginOf(wheel);
    const double grubFromAxis = FromAxis(OriginOf(grub), centre, axis);

    CUnit* unit = m.DefineUnit(u"Wheel", {wheel}, {}, wheel);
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

INSTANTIATE_TEST_SUITE_P(BossedWheels, WheelAsItsOwnPivotTest,
                         ::testing::Values(SWheel{"BushWheel", 101}, SWheel{"FiftySevenTeethGear", 192},
                                           SWheel{"OneAndAHalfInchPulleyWithBoss", 86}),
                         [](const ::testing::TestParamInfo<SWheel>& info)
                         { return std::string(info.param.what); });

} // namespace
