// Gear trains as a user builds them: a long strip, rods clicked into its
// holes, a wheel added onto each rod, each rod a named unit with the strip
// as its stop. The first unit is driven by the motion panel; every wheel
// is watched from one side of the strip, in world terms, before and after
// the document is saved and opened again.

#include "generated/PartIndices.h"
#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Part.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "parts/gears/Gear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C001;  // 12½" strip: 25 holes half an inch apart
constexpr int kRod = PartIndex::C015;    // 5" axle rod
constexpr int kPinion = PartIndex::C026; // 19 teeth
constexpr int kWheel57 = PartIndex::C027a;
constexpr int kSprocket18 = PartIndex::C096;    // 1"
constexpr int kSprocket28 = PartIndex::C095a;   // 1½"
constexpr int kGearedHub = PartIndex::C187c;    // 57 teeth inside
constexpr int kLargePinion = PartIndex::C167c;  // 16 teeth
constexpr int kRollerRace = PartIndex::C167a_2; // 192 teeth
constexpr int kCarrier = PartIndex::C002;       // 5½" strip: 11 holes
constexpr int kBolt = PartIndex::C037b;
constexpr int kRing = PartIndex::C180; // 95 teeth inside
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
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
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
    ::testing::Values(
        STrain{"ThreeIdenticalPinionsAlternate", {{kPinion, 0, 1}, {kPinion, -1, -1}, {kPinion, -1, 1}}},
        STrain{"APinionDrivesAFiftySevenToothWheel", {{kPinion, 0, 1}, {kWheel57, -1, -19.0 / 57}}},
        STrain{"TheWheelDrivesThePinionBack", {{kWheel57, 0, 1}, {kPinion, -1, -57.0 / 19}}},
        // Sprockets whose teeth overlap mesh as spur gears do.
        STrain{"TwoSprocketsSideBySide", {{kSprocket18, 0, 1}, {kSprocket28, -1, -18.0 / 28}}},
        // A sprocket takes nothing from a spur gear and gives it nothing.
        STrain{"ASprocketBesideASpurGear", {{kSprocket28, 0, 1}, {kWheel57, -1, 0}}},
        STrain{"ASpurGearBesideASprocket", {{kWheel57, 0, 1}, {kSprocket28, -1, 0}}},
        // Inside the hub's 57 teeth, half an inch off its axis: the same
        // way round.
        STrain{"APinionInsideTheGearedHub", {{kPinion, 1, 1}, {kGearedHub, 0, 19.0 / 57}}}),
    [](const ::testing::TestParamInfo<STrain>& info) { return std::string(info.param.what); });

// The signed angle from a to b about the unit axis, degrees.
double AngleBetween(const SVector& a, const SVector& b, const SVector& axis)
{
    return std::atan2(Dot(Cross(a, b), axis), Dot(a, b)) * 180 / 3.14159265358979323846;
}

// The index of the part's hole whose centre lies on the line, or -1.
int HoleOnLine(CPart* part, const SVector& on, const SVector& axis)
{
    for (int h = 0; h < int(part->GetHoles().size()); ++h)
        if (FromAxis(HoleCentre(part, h), on, axis) < 1e-3)
            return h;
    return -1;
}

// A wheel with no bore of its own, carried as a user carries it: a strip
// bolted across two of its holes, the strip's hole at the wheel's centre on
// a rod through a long strip. Its partner's rod is clicked into the long
// strip where the teeth reach.
struct SCarried
{
    const char* what;
    int wheel;
    // The wheel's two holes on a diameter, and how many carrier holes apart they are.
    int holes[2];
    int span;
    int partner;
    // The partner's distance from the wheel's centre, in holes of the long
    // strip; 0: as far as the two tips reach.
    int reach;
    bool wheelDrives;
    // The driven turn over the driver's, seen from the same side.
    double ratio;
};

void PrintTo(const SCarried& carried, std::ostream* out)
{
    *out << carried.what;
}

class CarriedWheelTest : public ::testing::TestWithParam<SCarried>
{
};

TEST_P(CarriedWheelTest, TheWheelTurnsAboutItsCentreWithItsCarrierByTheTeeth)
{
    const SCarried& c = GetParam();
    CMechanism m;
    CPart* wheel = m.Add(c.wheel);
    ASSERT_NE(wheel, nullptr);
    const SVector axis = AxisOf(wheel);
    const SVector centre = OriginOf(wheel);

    // A bolt through one hole, the carrier onto it, turned about the bolt
    // until its hole `span` lies over the wheel's other hole; a nut.
    CPart* first = m.ClickHole(wheel, c.holes[0], kBolt);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetCatalogueIndex(), kBolt);
    CPart* carrier = m.Add(kCarrier, first);
    ASSERT_NE(carrier, nullptr);
    const int onBolt = HoleOnLine(carrier, HoleCentre(wheel, c.holes[0]), axis);
    ASSERT_GE(onBolt, 0) << "the carrier is not on the bolt";
    const int across = onBolt + c.span < int(carrier->GetHoles().size()) ? onBolt + c.span : onBolt - c.span;
    const SVector pin = HoleCentre(wheel, c.holes[0]);
    auto offBy = [&]
    {
        return AngleBetween(Across(Minus(HoleCentre(carrier, across), pin), axis),
                            Across(Minus(HoleCentre(wheel, c.holes[1]), pin), axis), axis);
    };
    for (int attempt = 0; attempt < 3 && std::fabs(offBy()) > 1e-3; ++attempt)
    {
        const double before = offBy();
        ASSERT_TRUE(m.Turn(carrier, before, 2));
        // The arrows' axis may point either way along the bolt.
        if (std::fabs(offBy()) > std::fabs(before))
        {
            ASSERT_TRUE(m.Turn(carrier, -2 * before, 2));
        }
    }
    ASSERT_LT(Distance(Across(Minus(HoleCentre(carrier, across), centre), axis),
                       Across(Minus(HoleCentre(wheel, c.holes[1]), centre), axis)),
              1e-4)
        << "the carrier's hole is not over the wheel's";
    ASSERT_NE(m.AddNut(first), nullptr);
    // The second bolt through the carrier's hole and the wheel's under it.
    CPart* second = m.ClickHoles({{carrier, across}, {wheel, c.holes[1]}}, kBolt);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetCatalogueIndex(), kBolt);
    EXPECT_NE(wheel->FindHoleOccupiedBy(second, 0), nullptr) << "the second bolt missed the wheel";
    ASSERT_NE(m.AddNut(second), nullptr);

    // The axle through the carrier's middle hole, on the wheel's centre.
    const int middle = (onBolt + across) / 2;
    CPart* axle = m.ClickHole(carrier, middle, kRod);
    ASSERT_NE(axle, nullptr);
    ASSERT_EQ(axle->GetCatalogueIndex(), kRod);
    ASSERT_LT(FromAxis(centre, OriginOf(axle), AxisOf(axle)), 1e-4) << "the axle is off the wheel's centre";
    CPart* strip = m.Add(kStrip, axle);
    ASSERT_NE(strip, nullptr);
    const int base = HoleOnLine(strip, OriginOf(axle), AxisOf(axle));
    ASSERT_GE(base, 0) << "the long strip is not on the axle";
    std::unique_ptr<CPart> probe = m.Model()->CreatePart(c.partner, true);
    const int steps =
        c.reach > 0 ? c.reach : int(std::floor((TipOf(wheel) + TipOf(probe.get())) / kPitch + 1e-9));
    const int hole = base + steps < int(strip->GetHoles().size()) ? base + steps : base - steps;
    CPart* rod = m.ClickHole(strip, hole, kRod);
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
    CPart* partner = m.Add(c.partner, rod);
    ASSERT_NE(partner, nullptr);
    // Level with the wheel along the rods.
    ASSERT_TRUE(m.SlideTo(partner, 0, centre));

    // Turned about the axle in the carrier's middle hole, the carrier its
    // first master; the wheel a master too, so that its teeth drive.
    CUnit* carried = m.DefineUnit(u"Carried", {carrier, wheel}, {strip}, axle);
    CUnit* shaft = m.DefineUnit(u"Shaft", {rod}, {strip}, rod);
    for (auto [name, part] : std::vector<std::pair<const char*, CPart*>>{
             {"wheel", wheel}, {"carrier", carrier}, {"partner", partner}, {"rod", rod}, {"strip", strip}})
        m.Watch(name, part, axis);
    m.Drive(c.wheelDrives ? carried : shaft, kSpeed);
    const char* driver = c.wheelDrives ? "wheel" : "partner";
    const char* driven = c.wheelDrives ? "partner" : "wheel";
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(kTicks));
        const double turned = m.Turned(driver);
        EXPECT_NEAR(std::fabs(turned), kTicks * (half + 1), 1e-3);
        EXPECT_NEAR(m.Turned(driven), c.ratio * turned, 1e-3 * kTicks);
        EXPECT_NEAR(m.Turned("carrier"), m.Turned("wheel"), 1e-3);
        EXPECT_NEAR(m.Turned("rod"), m.Turned("partner"), 1e-3);
        // Each about its own centre, neither tilted.
        for (const char* turning : {"wheel", "partner"})
        {
            EXPECT_LT(m.Tilted(turning), 1e-3) << turning;
            EXPECT_LT(m.Went(turning, {0, 0, 0}), 1e-4) << turning;
        }
        EXPECT_NEAR(m.Turned("strip"), 0, 1e-9);
        EXPECT_LT(m.Went("strip", {3, 0, 0}), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Carried, CarriedWheelTest,
    // Inside a ring's teeth the pinion turns the ring the same way round;
    // outside the race's teeth the large pinion turns it against itself, both
    // ways by the teeth.
    ::testing::Values(SCarried{"APinionInsideAGearRing", kRing, {1, 9}, 6, kPinion, 2, false, 19.0 / 95},
                      SCarried{"TheRingDrivesThePinionInside", kRing, {1, 9}, 6, kPinion, 2, true, 95.0 / 19},
                      SCarried{"TheLargePinionDrivesTheRollerRace",
                               kRollerRace,
                               {1, 57},
                               4,
                               kLargePinion,
                               0,
                               false,
                               -16.0 / 192},
                      SCarried{"TheRollerRaceDrivesTheLargePinion",
                               kRollerRace,
                               {1, 57},
                               4,
                               kLargePinion,
                               0,
                               true,
                               -192.0 / 16}),
    [](const ::testing::TestParamInfo<SCarried>& info) { return std::string(info.param.what); });

} // namespace
