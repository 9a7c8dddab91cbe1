// Which way meshed wheels turn, seen from one fixed side of the model. Each
// pair is built as the user builds it: a strip, a rod clicked into one of its
// holes, a wheel added onto the rod, the rod a named unit with the strip as
// its stop. The partner stands on a second rod through the strip, or, where
// no rod through the strip can hold it (rings, the hub, the roller race,
// wheels at right angles), is put beside the first wheel: on a rod of its
// own that is its unit, or as a unit of its own where it takes no rod. One
// unit is turned 9 degrees, then the other, so that each pair drives both
// ways.

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "tests/parts/gears/MeshingFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002; // 5 1/2 inches, holes 1/2 inch apart
constexpr int kRod = 58;
constexpr int kPinion19 = PartIndex::C026;
constexpr int kPinion10 = PartIndex::C026m;
constexpr int kWheel57 = PartIndex::C027a;
constexpr int kHelical14 = PartIndex::C211a;
constexpr int kHelical14L = PartIndex::C211al;
constexpr int kSprocket18 = PartIndex::C096;
constexpr int kLargePinion = PartIndex::C167c;
constexpr int kRollerRace = PartIndex::C167a_2;
constexpr int kRing180 = 614;
constexpr int kHub = PartIndex::C187c;
constexpr int kContrate50 = PartIndex::C028;
constexpr int kBevel26 = PartIndex::C030;
constexpr int kBevel16 = PartIndex::C030a;
constexpr int kBevel48 = PartIndex::C030c;
constexpr int kWorm = 234;

struct SVec
{
    double x, y, z;
};

double Dot(const SVec& a, const SVec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

SVec Cross(const SVec& a, const SVec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

SVec Column(const CPart* part, int column)
{
    float m[16];
    const_cast<CPart*>(part)->GetMatrix(m);
    return {m[4 * column], m[4 * column + 1], m[4 * column + 2]};
}

// How far a wheel turned about the world axis w, in degrees, from where its
// local x axis pointed before.
double TurnAbout(const SVec& w, const SVec& before, const CPart* wheel)
{
    const SVec after = Column(wheel, 0);
    return std::atan2(Dot(w, Cross(before, after)), Dot(before, after)) * 180.0 / std::numbers::pi;
}

// Where a partner is put beside the first wheel.
enum EBeside
{
    kOwnUnit, // the part alone is its unit
    kOnRod,   // on a rod of its own, which is the unit
};

constexpr double kAsAdded = std::numeric_limits<double>::quiet_NaN();

// Sense: +1 when the second wheel turns the way the first does, seen from
// the same side (for crossed axes: each about its own axis as it first lay),
// -1 when against it, 0 when it stays. Ratio: the second wheel's turn per
// turn of the first.
struct SSenseCase
{
    const char* what;
    int first;
    int second;
    int hole; // of the second rod through the strip; -1: put beside the first
    bool endForEnd;
    double dz; // slid along its rod to stand dz above the first; NaN: as added
    SPlace beside;
    EBeside how;
    int sense;
    double ratio;
};

class GearSenseTest : public CMeshingTest, public ::testing::WithParamInterface<SSenseCase>
{
protected:
    GearSenseTest() : CMeshingTest(39) {}

    void SetUp() override
    {
        CMeshingTest::SetUp();
        ASSERT_TRUE(m_model->AddPart(m_view.get(), kStrip));
        m_strip = m_model->GetParts().back().get();
    }

    struct SMounted
    {
        CPart* wheel = nullptr;
        CUnit* unit = nullptr;
    };

    // A rod clicked into the strip's hole, turned end for end when asked,
    // the wheel added onto it and slid along it with the arrows until it
    // stands dz above the level of the first wheel; the rod a unit with the
    // strip as its stop.
    SMounted OnRod(int hole, int index, bool endForEnd, double dz, CPart* first)
    {
        CView* view = m_view.get();
        m_model->Select(view, nullptr, 0);
        m_view->m_chosenPartKind = kRod;
        EXPECT_EQ(m_strip->GetHole(hole)->OnPick(view, m_model.get(), 0, 1), 1);
        CPart* rod = m_strip->GetHole(hole)->GetOccupant();
        if (!rod)
            return {};
        const SVec axis = Column(rod, 2);
        m_model->Select(view, nullptr, 0);
        rod->Select(view, 1);
        if (endForEnd)
        {
            EXPECT_TRUE(m_model->FlipSelected(view));
            EXPECT_LT(Dot(axis, Column(rod, 2)), -0.999) << "the rod turned end for end";
            EXPECT_EQ(m_strip->GetHole(hole)->GetOccupant(), rod);
        }
        std::set<CPart*> before;
        for (const auto& part : m_model->GetParts())
            before.insert(part.get());
        EXPECT_TRUE(m_model->AddPart(view, index));
        CPart* wheel = nullptr;
        for (const auto& part : m_model->GetParts())
            if (!before.count(part.get()) && part->GetCatalogueIndex() == index)
                wheel = part.get();
        EXPECT_NE(wheel, nullptr) << index;
        if (wheel && first && !std::isnan(dz))
        {
            const SVec w = Column(first, 2);
            const SVec a = Column(first, 3);
            auto height = [&]
            {
                const SVec b = Column(wheel, 3);
                return Dot(w, {b.x - a.x, b.y - a.y, b.z - a.z});
            };
            m_model->Select(view, nullptr, 0);
            wheel->Select(view, 1);
            // One step along its axis shows which way the arrow takes it.
            const double h0 = height();
            EXPECT_TRUE(m_model->TranslateSelected(view, 2, 0.25));
            const double perStep = (height() - h0) / 0.25;
            EXPECT_NEAR(std::fabs(perStep), 1.0, 1e-4);
            EXPECT_TRUE(m_model->TranslateSelected(view, 2, (dz - height()) / perStep));
            EXPECT_NEAR(height(), dz, 1e-5);
        }
        m_model->Select(view, nullptr, 0);
        CUnit* unit = UnitOf(rod);
        unit->AddStop(m_strip, true);
        return {wheel, unit};
    }

    // A wheel put where the user would put it with the arrows: at a place
    // in the first wheel's frame. A bossed wheel goes onto a free rod, which
    // is its unit and is moved with it; a part that takes no rod is a unit
    // of its own.
    SMounted Beside(CPart* first, int index, const SPlace& place, EBeside how)
    {
        float target[16];
        first->GetMatrix(target);
        CMatrixStack stack;
        stack.LoadMatrix(target);
        stack.Translate(float(place.x), float(place.y), float(place.z));
        if (place.angle != 0)
            stack.Rotate(float(place.angle), place.ax, place.ay, place.az);
        stack.Get(target);
        if (how == kOwnUnit)
        {
            CPart* wheel = Add(index);
            wheel->SetMatrix(target);
            return {wheel, UnitOf(wheel)};
        }
        CView* view = m_view.get();
        std::set<CPart*> before;
        for (const auto& part : m_model->GetParts())
            before.insert(part.get());
        CPart* rod = Add(kRod);
        if (!rod)
            return {};
        before.erase(rod);
        m_model->Select(view, nullptr, 0);
        rod->Select(view, 1);
        EXPECT_TRUE(m_model->AddPart(view, index));
        CPart* wheel = nullptr;
        std::vector<CPart*> added;
        for (const auto& part : m_model->GetParts())
            if (!before.count(part.get()))
            {
                added.push_back(part.get());
                if (part->GetCatalogueIndex() == index)
                    wheel = part.get();
            }
        if (!wheel)
            return {};
        // The rod, the wheel and its grub screw moved as one to the place.
        float now[16], inverse[16], move[16];
        wheel->GetMatrix(now);
        InvertMatrix(now, inverse);
        MultiplyMatrices(target, inverse, move);
        for (CPart* part : added)
            part->Transform(move);
        m_model->Select(view, nullptr, 0);
        return {wheel, UnitOf(rod)};
    }

    // Turns the driver's unit 9 degrees; answers how far the driver's wheel
    // and the driven wheel turned, each about its fixed world axis.
    std::pair<double, double> Turn(const SMounted& driver, const SVec& driverAxis, const SMounted& driven,
                                   const SVec& drivenAxis)
    {
        const SVec driverX = Column(driver.wheel, 0);
        const SVec drivenX = Column(driven.wheel, 0);
        m_model->GetUnits()->ResetMoveFlags();
        EXPECT_TRUE(driver.unit->Move(m_view.get(), CUnit::kRotation, 9.0, 2));
        return {TurnAbout(driverAxis, driverX, driver.wheel), TurnAbout(drivenAxis, drivenX, driven.wheel)};
    }

    CPart* m_strip = nullptr;
};

TEST_P(GearSenseTest, MeshedWheelsTurnTheWayTheRealSetTurnsThem)
{
    const SSenseCase& c = GetParam();
    const SMounted first = OnRod(0, c.first, false, kAsAdded, nullptr);
    ASSERT_NE(first.wheel, nullptr);
    const SMounted second = c.hole >= 0 ? OnRod(c.hole, c.second, c.endForEnd, c.dz, first.wheel)
                                        : Beside(first.wheel, c.second, c.beside, c.how);
    ASSERT_NE(second.wheel, nullptr);
    const SVec w = Column(first.wheel, 2);
    const SVec own = Column(second.wheel, 2);
    // Parallel axes are seen from the first wheel's side, crossed ones each
    // along its own axis.
    const SVec seen = std::fabs(Dot(w, own)) > 0.5 ? w : own;

    const auto [driver, driven] = Turn(first, w, second, seen);
    EXPECT_NEAR(std::fabs(driver), 9.0, 1e-3);
    EXPECT_NEAR(driven, c.sense * c.ratio * driver, 1e-3);

    // And the other way: the second unit drives the first.
    const auto [backDriver, backDriven] = Turn(second, seen, first, w);
    EXPECT_NEAR(std::fabs(backDriver), 9.0, 1e-3);
    EXPECT_NEAR(backDriven, c.sense == 0 ? 0.0 : c.sense / c.ratio * backDriver, 1e-3);
}

const double kContrateRing = 0.71875 - 0.064 / 2;
const double kContrateReach = 0.0625 + (10 / 38.0 + 0.05) / 2;

// Partners on a second rod through the strip: level, slid along, turned end
// for end, or as they land on their rods.
SSenseCase OnStrip(const char* what, int first, int second, int hole, bool endForEnd, double dz, int sense,
                   double ratio)
{
    return {what, first, second, hole, endForEnd, dz, {}, kOwnUnit, sense, ratio};
}

SSenseCase Beside(const char* what, int first, int second, const SPlace& place, EBeside how, int sense,
                  double ratio)
{
    return {what, first, second, -1, false, kAsAdded, place, how, sense, ratio};
}

const SSenseCase kSenseCases[] = {
    // Spur gears on parallel rods always turn against each other.
    OnStrip("two 57-tooth wheels as added", kWheel57, kWheel57, 3, false, kAsAdded, -1, 1),
    OnStrip("two 57-tooth wheels, one slid along", kWheel57, kWheel57, 3, false, 0.04, -1, 1),
    OnStrip("two 57-tooth wheels, one rod end for end", kWheel57, kWheel57, 3, true, 0, -1, 1),
    OnStrip("two 57-tooth wheels, end for end and slid", kWheel57, kWheel57, 3, true, -0.04, -1, 1),
    OnStrip("two 19-tooth pinions as added", kPinion19, kPinion19, 1, false, kAsAdded, -1, 1),
    OnStrip("two 19-tooth pinions, one slid along", kPinion19, kPinion19, 1, false, 0.1, -1, 1),
    OnStrip("two 19-tooth pinions, one rod end for end", kPinion19, kPinion19, 1, true, 0, -1, 1),
    OnStrip("a pinion and a 57-tooth wheel as added", kPinion19, kWheel57, 2, false, kAsAdded, -1, 19 / 57.0),
    OnStrip("a pinion and a 57-tooth wheel level", kPinion19, kWheel57, 2, false, 0, -1, 19 / 57.0),
    OnStrip("a pinion and a 57-tooth wheel end for end", kPinion19, kWheel57, 2, true, 0, -1, 19 / 57.0),
    OnStrip("helical gears of two hands", kHelical14, kHelical14L, 1, false, kAsAdded, -1, 1),
    OnStrip("helical gears of two hands, end for end", kHelical14, kHelical14L, 1, true, 0.05, -1, 1),
    OnStrip("two large toothed pinions", kLargePinion, kLargePinion, 2, false, kAsAdded, -1, 1),
    OnStrip("two large toothed pinions, one slid along", kLargePinion, kLargePinion, 2, false, 0.1, -1, 1),
    OnStrip("two large toothed pinions, end for end", kLargePinion, kLargePinion, 2, true, 0, -1, 1),
    OnStrip("two worms side by side", kWorm, kWorm, 1, false, kAsAdded, -1, 1),
    OnStrip("two worms, one slid along", kWorm, kWorm, 1, false, 0.2, -1, 1),
    // Sprockets whose teeth overlap mesh as spur gears do: against each other.
    OnStrip("two sprockets as added", kSprocket18, kSprocket18, 2, false, kAsAdded, -1, 1),
    OnStrip("two sprockets, one slid along", kSprocket18, kSprocket18, 2, false, 0.03, -1, 1),
    OnStrip("two sprockets, one rod end for end", kSprocket18, kSprocket18, 2, true, 0, -1, 1),
    OnStrip("a sprocket beside a spur gear", kSprocket18, kWheel57, 2, false, 0, 0, 1),
    // Inside a ring's or the hub's teeth the pinion turns the same way,
    // outside them against it.
    Beside("a pinion inside a gear ring", kPinion19, kRing180, {1.0, 0, 0}, kOwnUnit, 1, 19 / 95.0),
    Beside("a pinion inside a gear ring, off its plane", kPinion19, kRing180, {0, 1.0, 0.1}, kOwnUnit, 1,
           19 / 95.0),
    Beside("a pinion inside a gear ring turned over", kPinion19, kRing180, {1.0, 0, 0, 180, 1, 0, 0},
           kOwnUnit, 1, 19 / 95.0),
    Beside("a pinion outside a gear ring", kPinion19, kRing180, {2.0, 0, 0}, kOwnUnit, -1, 19 / 133.0),
    Beside("a pinion outside a gear ring turned over", kPinion19, kRing180, {0, 2.0, 0.1, 180, 1, 0, 0},
           kOwnUnit, -1, 19 / 133.0),
    Beside("a pinion inside the geared hub", kPinion19, kHub, {0.5, 0, 0}, kOwnUnit, 1, 19 / 57.0),
    Beside("a pinion inside the geared hub, up its axis", kPinion19, kHub, {0.5, 0, 0.3}, kOwnUnit, 1,
           19 / 57.0),
    Beside("a pinion inside the geared hub turned over", kPinion19, kHub, {0.5, 0, 0, 180, 1, 0, 0}, kOwnUnit,
           1, 19 / 57.0),
    // The large toothed pinion drives the roller race and is driven by it.
    Beside("the large pinion and the roller race", kLargePinion, kRollerRace, {6.5, 0, 0}, kOwnUnit, -1,
           16 / 192.0),
    Beside("the large pinion and the roller race off its plane", kLargePinion, kRollerRace, {0, 6.5, 0.1},
           kOwnUnit, -1, 16 / 192.0),
    Beside("the large pinion and the roller race turned over", kLargePinion, kRollerRace,
           {6.5, 0, 0, 180, 1, 0, 0}, kOwnUnit, -1, 16 / 192.0),
    // At right angles, each seen along its own axis: the pinion's points
    // out from the contrate's axis or in to it, the bevels' out.
    Beside("a pinion on a contrate wheel's teeth", kContrate50, kPinion10,
           {kContrateRing, 0, -kContrateReach, 90, 0, 1, 0}, kOnRod, -1, 5),
    Beside("a pinion on a contrate wheel's teeth, pointing in", kContrate50, kPinion10,
           {kContrateRing, 0, -kContrateReach, -90, 0, 1, 0}, kOnRod, 1, 5),
    Beside("two 30 bevels", kBevel26, kBevel26, {0.45675, 0, -0.45675, 90, 0, 1, 0}, kOnRod, -1, 1),
    Beside("a 30a bevel and a 30c", kBevel16, kBevel48, {0.31154, 0, -0.79979, 90, 0, 1, 0}, kOnRod, -1,
           1 / 3.0),
};

INSTANTIATE_TEST_SUITE_P(Pairs, GearSenseTest, ::testing::ValuesIn(kSenseCases),
                         [](const ::testing::TestParamInfo<SSenseCase>& info)
                         {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

} // namespace
