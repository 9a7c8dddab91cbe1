// Gear trains as a user builds them: a long strip, rods clicked into its
// holes, a wheel added onto each rod, each rod a named unit with the strip
// as its stop. The first unit is driven by the motion panel; every wheel
// is watched from one side of the strip, in world terms, before and after
// the document is saved and opened again.

#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Part.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "parts/gears/Gear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr int kStrip = 0;         // 1, 12½" strip: 25 holes half an inch apart
constexpr int kRod = 58;          // 15, 5" axle rod
constexpr int kPinion = 149;      // 26, 19 teeth
constexpr int kWheel57 = 192;     // 27a
constexpr int kSprocket18 = 386;  // 96, 1"
constexpr int kSprocket28 = 382;  // 95a, 1½"
constexpr int kGearedHub = 633;   // 187c: 57 teeth inside
constexpr int kLargePinion = 599; // 167c, 16 teeth
constexpr int kRollerRace = 596;  // 167a_2, 192 teeth
constexpr double kPitch = 0.5;
constexpr float kSpeed = 100; // a degree a tick
constexpr int kTicks = 24;

// The outer reach of a wheel's teeth.
double TipOf(CPart* part)
{
    if (auto* gear = dynamic_cast<CGear*>(part))
        return gear->GetTipRadius();
    return 0;
}

struct SWheel
{
    int index;
    // Its hole in the strip; -1: as close to the wheel before as the half-inch
    // holes let their teeth reach each other.
    int hole;
    // Its turn over the driver's, seen from the same side.
    double ratio;
};

struct STrain
{
    const char* what;
    std::vector<SWheel> wheels; // the first drives
    // Set while the mend this train needs is still on another branch.
    const char* pending = nullptr;
};

void PrintTo(const STrain& train, std::ostream* out)
{
    *out << train.what;
}

class GearTrainTest : public ::testing::TestWithParam<STrain>
{
};

TEST_P(GearTrainTest, EachWheelTurnsByItsRatioAndSenseAndTheStripStays)
{
    const STrain& train = GetParam();
    if (train.pending)
        GTEST_SKIP() << train.pending;
    CMechanism m;
    CPart* strip = m.Add(kStrip);
    ASSERT_NE(strip, nullptr);
    // Seen from one side of the strip, whichever way each rod was pushed in.
    const SVector side = AxisOf(strip);
    m.Watch("strip", strip, side);

    std::vector<CUnit*> units;
    int hole = 0;
    CPart* before = nullptr;
    for (size_t i = 0; i < train.wheels.size(); ++i)
    {
        const SWheel& wheel = train.wheels[i];
        if (wheel.hole >= 0)
            hole = wheel.hole;
        else if (before)
        {
            std::unique_ptr<CPart> probe = m.Model()->CreatePart(wheel.index, true);
            hole += std::max(1, int(std::floor((TipOf(before) + TipOf(probe.get())) / kPitch + 1e-9)));
        }
        CPart* rod = m.ClickHole(strip, hole, kRod);
        ASSERT_NE(rod, nullptr) << "hole " << hole;
        ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
        CPart* gear = m.Add(wheel.index, rod);
        ASSERT_NE(gear, nullptr) << "wheel " << i << " on its rod";
        const std::string name = "wheel " + std::to_string(i);
        m.Watch(name, gear, side);
        m.Watch("rod " + std::to_string(i), rod, side);
        units.push_back(m.DefineUnit(u"Shaft " + std::u16string(1, char16_t(u'A' + i)), {rod}, {strip}, rod));
        before = gear;
    }
    m.Drive(units.front(), kSpeed);

    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
            ASSERT_TRUE(m.SaveAndReopen());
        ASSERT_TRUE(m.Run(kTicks));
        const double driven = m.Turned("wheel 0");
        EXPECT_NEAR(std::fabs(driven), kTicks * (half + 1), 1e-3);
        for (size_t i = 0; i < train.wheels.size(); ++i)
        {
            SCOPED_TRACE("wheel " + std::to_string(i));
            const std::string wheel = "wheel " + std::to_string(i);
            EXPECT_NEAR(m.Turned(wheel), train.wheels[i].ratio * driven, 1e-3 * kTicks);
            // On its own axis: not tilted, its centre where it was, its rod with it.
            EXPECT_LT(m.Tilted(wheel), 1e-3);
            EXPECT_LT(m.Went(wheel, {0, 0, 0}), 1e-4);
            EXPECT_NEAR(m.Turned("rod " + std::to_string(i)), m.Turned(wheel), 1e-3);
        }
        EXPECT_NEAR(m.Turned("strip"), 0, 1e-9);
        EXPECT_LT(m.Went("strip", {3, 0, 0}), 1e-9);
    }
}

// Wheels whose axes point the same way turn against each other on an
// outside mesh and with each other inside a toothed hub; the ratio is the
// teeth.
INSTANTIATE_TEST_SUITE_P(
    Trains, GearTrainTest,
    ::testing::Values(STrain{"ThreeIdenticalPinionsAlternate",
                             {{kPinion, 0, 1}, {kPinion, -1, -1}, {kPinion, -1, 1}},
                             // Level wheels with the same axis take the wrong sense until
                             // the gear-sense mend (branch gears) is merged.
                             "the sense of level wheels is mended on the gears branch"},
                      STrain{"APinionDrivesAFiftySevenToothWheel",
                             {{kPinion, 0, 1}, {kWheel57, -1, -19.0 / 57}}},
                      STrain{"TheWheelDrivesThePinionBack", {{kWheel57, 0, 1}, {kPinion, -1, -57.0 / 19}}},
                      STrain{"TwoSprocketsSideBySide",
                             {{kSprocket18, 0, 1}, {kSprocket28, -1, -18.0 / 28}},
                             "the sense of level wheels is mended on the gears branch"},
                      // A sprocket takes nothing from a spur gear and gives it nothing.
                      STrain{"ASprocketBesideASpurGear", {{kSprocket28, 0, 1}, {kWheel57, -1, 0}}},
                      STrain{"ASpurGearBesideASprocket", {{kWheel57, 0, 1}, {kSprocket28, -1, 0}}},
                      // Inside the hub's 57 teeth, half an inch off its axis: the same
                      // way round. The hub turns against the pinion until the gear-sense
                      // mend (branch gears) is merged.
                      STrain{"APinionInsideTheGearedHub",
                             {{kPinion, 1, 1}, {kGearedHub, 0, 19.0 / 57}},
                             "the sense of the geared hub is mended on the gears branch"},
                      STrain{"TheLargePinionDrivesTheRollerRace",
                             {{kLargePinion, 0, 1}, {kRollerRace, -1, -16.0 / 192}},
                             "the large pinion meets the roller race on the gears branch"},
                      STrain{"TheRollerRaceDrivesTheLargePinion",
                             {{kRollerRace, 0, 1}, {kLargePinion, -1, -192.0 / 16}},
                             "the large pinion meets the roller race on the gears branch"}),
    [](const ::testing::TestParamInfo<STrain>& info) { return std::string(info.param.what); });

} // namespace
