// Drives at right angles, as a user builds them on a flanged plate: one rod
// through a hole of the plate's face, one through its two flanges, across
// it; a worm or a contrate wheel and a pinion added onto them and slid
// along their rods by their arrows until they meet.

#include "generated/PartIndices.h"
#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "parts/gears/ContrateGear.h"
#include "parts/gears/Gear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{

constexpr int kFlangedPlate = PartIndex::C052; // 5½" × 2½"
constexpr int kRod = 58;
constexpr int kPinion = PartIndex::C026; // 19 teeth
constexpr int kWorm = PartIndex::C032;
constexpr int kContrate = PartIndex::C028; // 50 teeth
constexpr double kWormMiddle = 0.578125;   // the middle of the thread on the worm's axis
constexpr float kSpeed = 500;              // five degrees a tick
constexpr int kTicks = 36;

SVector HoleAxis(CPart* part, int hole)
{
    float m[16];
    part->GetHole(hole)->GetWorldMatrix(m);
    return {m[8], m[9], m[10]};
}

class AngleDriveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_plate = m_m.Add(kFlangedPlate);
        ASSERT_NE(m_plate, nullptr);
        m_normal = AxisOf(m_plate);
        m_centre = OriginOf(m_plate);
        // A flange hole near the middle of a flange: its axis lies across the
        // plate's normal.
        double best = 1e9;
        for (int h = 0; h < int(m_plate->GetHoles().size()); ++h)
        {
            const SVector axis = HoleAxis(m_plate, h);
            if (std::fabs(Dot(axis, m_normal)) > 0.1 || !m_plate->GetHole(h)->IsVisible())
                continue;
            const SVector along = Across(Minus(HoleCentre(m_plate, h), m_centre), Unit(axis));
            const double off = std::sqrt(Dot(along, along));
            if (off < best)
                best = off, m_flangeHole = h;
        }
        ASSERT_GE(m_flangeHole, 0) << "no flange hole";
        m_crossRod = m_m.ClickHole(m_plate, m_flangeHole, kRod);
        ASSERT_NE(m_crossRod, nullptr);
        ASSERT_EQ(m_crossRod->GetCatalogueIndex(), kRod);
        m_crossAxis = AxisOf(m_crossRod);
        m_crossPoint = OriginOf(m_crossRod);
        EXPECT_LT(std::fabs(Dot(m_crossAxis, m_normal)), 1e-4);
    }

    // The face hole whose axis passes the cross rod's axis at the distance,
    // nearest the middle of the cross rod's run over the plate.
    int FaceHoleAt(double distance) const
    {
        int found = -1;
        double best = 1e9;
        for (int h = 0; h < int(m_plate->GetHoles().size()); ++h)
        {
            if (std::fabs(std::fabs(Dot(HoleAxis(m_plate, h), m_normal)) - 1) > 1e-3 ||
                !m_plate->GetHole(h)->IsVisible() || m_plate->GetHole(h)->GetOccupant())
                continue;
            const SVector d = Minus(HoleCentre(m_plate, h), m_crossPoint);
            const double skew = std::fabs(Dot(d, Unit(Cross(m_crossAxis, m_normal))));
            const double middle = std::fabs(Dot(Minus(HoleCentre(m_plate, h), m_centre), m_crossAxis));
            const double score = std::fabs(skew - distance) * 100 + middle;
            if (score < best)
                best = score, found = h;
        }
        return found;
    }

    void SlideTo(CPart* part, double along, const SVector& target)
    {
        EXPECT_TRUE(m_m.SlideTo(part, along, target));
    }

    // Runs the drive, saves, opens and runs it again; checks after each run.
    template <class TCheck> void RunTwice(TCheck check)
    {
        for (int half = 0; half < 2; ++half)
        {
            SCOPED_TRACE(half == 0 ? "as built" : "opened again");
            if (half == 1)
            {
                ASSERT_TRUE(m_m.SaveAndReopen());
            }
            ASSERT_TRUE(m_m.Run(kTicks));
            check(half + 1);
            EXPECT_NEAR(m_m.Turned("plate"), 0, 1e-9);
            EXPECT_LT(m_m.Went("plate", {2, 1, 0}), 1e-9);
        }
    }

    CMechanism m_m;
    CPart* m_plate = nullptr;
    SVector m_normal{}, m_centre{};
    int m_flangeHole = -1;
    CPart* m_crossRod = nullptr;
    SVector m_crossAxis{}, m_crossPoint{};
};

// A worm turns the pinion across it by one tooth a turn, the way its
// right-handed thread takes the teeth; the pinion cannot turn the worm.
TEST_F(AngleDriveTest, AWormTurnsAPinionAToothATurnAndIsNotDrivenBack)
{
    CPart* worm = m_m.Add(kWorm, m_crossRod);
    ASSERT_NE(worm, nullptr);
    // The pinion's rod half an inch from the worm's axis: the worm's pitch
    // radius and the pinion's.
    const int face = FaceHoleAt(0.5);
    ASSERT_GE(face, 0);
    CPart* pinionRod = m_m.ClickHole(m_plate, face, kRod);
    ASSERT_NE(pinionRod, nullptr);
    CPart* pinion = m_m.Add(kPinion, pinionRod);
    ASSERT_NE(pinion, nullptr);
    const SVector pinionAxis = AxisOf(pinionRod);
    // The pinion level with the worm's axis, the thread's middle opposite it.
    SlideTo(pinion, 0,
            Plus(OriginOf(pinionRod), pinionAxis, Dot(Minus(m_crossPoint, OriginOf(pinionRod)), pinionAxis)));
    const SVector pinionCentre = OriginOf(pinion);
    SlideTo(worm, kWormMiddle, pinionCentre);
    const SVector wormAxis = AxisOf(m_crossRod);
    const SVector outward = Unit(Across(Minus(pinionCentre, m_crossPoint), wormAxis));
    EXPECT_NEAR(std::sqrt(Dot(Across(Minus(pinionCentre, m_crossPoint), wormAxis),
                              Across(Minus(pinionCentre, m_crossPoint), wormAxis))),
                0.5, 1e-3);

    CUnit* wormShaft = m_m.DefineUnit(u"Worm shaft", {m_crossRod}, {m_plate}, m_crossRod);
    CUnit* pinionShaft = m_m.DefineUnit(u"Pinion shaft", {pinionRod}, {m_plate}, pinionRod);
    m_m.Watch("plate", m_plate, m_normal);
    m_m.Watch("worm", worm, wormAxis);
    m_m.Watch("pinion", pinion, pinionAxis);
    m_m.Drive(wormShaft, kSpeed);
    // A right-handed thread turned about its axis carries the tooth it
    // holds back along that axis.
    const double sense = Dot(Cross(pinionAxis, outward), wormAxis) > 0 ? 1 : -1;
    RunTwice(
        [&](int runs)
        {
            const double turned = m_m.Turned("worm");
            EXPECT_NEAR(std::fabs(turned), 5.0 * kTicks * runs, 1e-3);
            EXPECT_NEAR(m_m.Turned("pinion"), sense * turned / 19, 1e-3);
            EXPECT_LT(m_m.Tilted("pinion"), 1e-3);
            EXPECT_LT(m_m.Went("pinion", {0, 0, 0}), 1e-4);
        });

    // The pinion's shaft driven: the worm holds.
    m_m.Drive(m_m.Model()->FindUnit(u"Pinion shaft"), kSpeed);
    const double worm0 = m_m.Turned("worm");
    const double pinion0 = m_m.Turned("pinion");
    ASSERT_TRUE(m_m.Run(10));
    EXPECT_NEAR(std::fabs(m_m.Turned("pinion") - pinion0), 50.0, 1e-3);
    EXPECT_NEAR(m_m.Turned("worm"), worm0, 1e-9);
    (void)pinionShaft;
}

// A contrate wheel turns a pinion on a rod across its axis, above its
// teeth: 50 teeth against 19, the pinion's top going the way the
// contrate's teeth under it go.
TEST_F(AngleDriveTest, AContrateWheelTurnsAPinionAtRightAngles)
{
    // The contrate's rod through the face hole under the cross rod.
    const int face = FaceHoleAt(0);
    ASSERT_GE(face, 0);
    CPart* contrateRod = m_m.ClickHole(m_plate, face, kRod);
    ASSERT_NE(contrateRod, nullptr);
    CPart* contrate = m_m.Add(kContrate, contrateRod);
    ASSERT_NE(contrate, nullptr);
    CPart* pinion = m_m.Add(kPinion, m_crossRod);
    ASSERT_NE(pinion, nullptr);
    const SVector axis = AxisOf(contrate);
    const SVector onAxis = OriginOf(contrateRod);
    auto* wheel = dynamic_cast<CContrateGear*>(contrate);
    ASSERT_NE(wheel, nullptr);
    // The middle of the toothed ring.
    const double radius = wheel->GetWheelRadius() - contrate->GetThickness() / 2;
    // The pinion over the middle of the contrate's toothed ring, on the side
    // of the cross rod away from the plate's middle.
    const SVector crossing =
        Plus(onAxis, axis, Dot(Minus(m_crossPoint, onAxis), axis)); // where the cross rod meets the axis
    const double outwards = Dot(Minus(m_crossPoint, crossing), m_crossAxis) >= 0 ? 1 : -1;
    SlideTo(pinion, 0, Plus(crossing, m_crossAxis, outwards * radius));
    const SVector pinionCentre = OriginOf(pinion);
    // The contrate's teeth face up from it, 1/16" short of the pinion's tips.
    const double tip = dynamic_cast<CGear*>(pinion)->GetTipRadius();
    SlideTo(contrate, 0, Plus(pinionCentre, axis, -(0.0625 + tip)));

    CUnit* contrateShaft = m_m.DefineUnit(u"Contrate shaft", {contrateRod}, {m_plate}, contrateRod);
    m_m.DefineUnit(u"Pinion shaft", {m_crossRod}, {m_plate}, m_crossRod);
    const SVector outward = Unit(Across(Minus(pinionCentre, onAxis), axis));
    const SVector pinionAxis = AxisOf(m_crossRod);
    const double height = Dot(Minus(pinionCentre, OriginOf(contrate)), axis);
    const double sense = (height > 0 ? 1 : -1) * (Dot(pinionAxis, outward) > 0 ? 1 : -1);
    m_m.Watch("plate", m_plate, m_normal);
    m_m.Watch("contrate", contrate, axis);
    m_m.Watch("pinion", pinion, pinionAxis);
    m_m.Drive(contrateShaft, kSpeed);
    RunTwice(
        [&](int runs)
        {
            const double turned = m_m.Turned("contrate");
            EXPECT_NEAR(std::fabs(turned), 5.0 * kTicks * runs, 1e-3);
            EXPECT_NEAR(m_m.Turned("pinion"), sense * turned * 50 / 19, 1e-2);
            EXPECT_LT(m_m.Tilted("pinion"), 1e-3);
            EXPECT_LT(m_m.Went("pinion", {0, 0, 0}), 1e-4);
            EXPECT_LT(m_m.Went("contrate", {0, 0, 0}), 1e-4);
        });
}

} // namespace
