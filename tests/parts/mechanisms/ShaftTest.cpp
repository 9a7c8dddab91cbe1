// Parts that sit on a rod and turn with it, as a user fits them: a rod
// clicked into a hole of a strip, the part added onto the selected rod, the
// rod a named unit with the strip as its stop, driven by the motion panel,
// saved and opened again.

#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "model/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

constexpr int kStrip = 0;
constexpr int kRod = 58;
constexpr float kSpeed = 300; // three degrees a tick
constexpr int kTicks = 20;

struct SShaft
{
    CPart* strip = nullptr;
    CPart* rod = nullptr;
    CUnit* unit = nullptr;
};

// A strip, a rod in its middle hole, the rod a unit that the strip stops.
SShaft BuildShaft(CMechanism& m)
{
    SShaft shaft;
    shaft.strip = m.Add(kStrip);
    EXPECT_NE(shaft.strip, nullptr);
    if (!shaft.strip)
        return shaft;
    shaft.rod = m.ClickHole(shaft.strip, 12, kRod);
    EXPECT_NE(shaft.rod, nullptr);
    return shaft;
}

struct SPulley
{
    const char* what;
    int index;
};

void PrintTo(const SPulley& pulley, std::ostream* out)
{
    *out << pulley.what;
}

class PulleyOnARodTest : public ::testing::TestWithParam<SPulley>
{
};

// The pulley is threaded through its bore: its centre stays on the rod's
// axis and it turns with the rod, one for one.
TEST_P(PulleyOnARodTest, ThePulleyTurnsWithItsRodAboutTheRodsAxis)
{
    const SPulley& pulley = GetParam();
    CMechanism m;
    SShaft shaft = BuildShaft(m);
    ASSERT_NE(shaft.rod, nullptr);
    CPart* wheel = m.Add(pulley.index, shaft.rod);
    ASSERT_NE(wheel, nullptr);
    const SVector axis = AxisOf(shaft.rod);
    const SVector on = OriginOf(shaft.rod);
    EXPECT_LT(FromAxis(OriginOf(wheel), on, axis), 1e-4) << "the pulley's centre is off the rod";
    shaft.unit = m.DefineUnit(u"Shaft", {shaft.rod}, {shaft.strip}, shaft.rod);
    m.Watch("strip", shaft.strip, axis);
    m.Watch("rod", shaft.rod, axis);
    m.Watch("pulley", wheel, axis);
    m.Drive(shaft.unit, kSpeed);
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(kTicks));
        EXPECT_NEAR(std::fabs(m.Turned("rod")), 3.0 * kTicks * (half + 1), 1e-3);
        EXPECT_NEAR(m.Turned("pulley"), m.Turned("rod"), 1e-3);
        EXPECT_LT(m.Tilted("pulley"), 1e-3);
        EXPECT_LT(m.Went("pulley", {0, 0, 0}), 1e-4);
        EXPECT_LT(FromAxis(OriginOf(m.Part("pulley")), on, axis), 1e-4);
        EXPECT_NEAR(m.Turned("strip"), 0, 1e-9);
        EXPECT_LT(m.Went("strip", {2, 0, 0}), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Pulleys, PulleyOnARodTest,
                         ::testing::Values(SPulley{"OneAndAHalfInchWithBoss", 86},
                                           SPulley{"OneInchWithBoss", 90}, SPulley{"ThreeInchWithBoss", 71},
                                           // Their centre cut is their only bore.
                                           SPulley{"TwoInchWithoutBoss", 85},
                                           SPulley{"OneAndAHalfInchWithoutBoss", 88}),
                         [](const ::testing::TestParamInfo<SPulley>& info)
                         { return std::string(info.param.what); });

} // namespace
