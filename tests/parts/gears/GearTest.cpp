// The gear families: their constants and holes, the automatic meshing of
// each family with the others, the grub screws and bolts they take, and the
// catalogue checks.

#include "parts/gears/Gear.h"
#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/gears/C032.h"
#include "parts/gears/ContrateGear.h"
#include "parts/gears/HelicalGear.h"
#include "parts/gears/Pinion.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/Engagement.h"
#include "model/EngagementManager.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "tests/parts/gears/MeshingFixture.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Builds gears in a model, lays one at a given place in the other's frame, and checks the motion
// ratio the first reports for the second, as well as constants, bores, fitted fasteners and
// drawing. The mesh tests run tables of cases: a pair is made from a row, asked for its ratio, and
// the size and then the sign are compared. The asking gear comes first in a pair, so the same two
// gears may stand in a table twice with different answers. Near misses stand beside the meshing
// places and pin the tolerances from both sides. The last mesh test goes through selection,
// picking and unit moves instead of asking for the ratio directly.
constexpr int kPinion10 = PartIndex::C026m;
constexpr int kPinion12 = PartIndex::C026x;
constexpr int kLargePinion = PartIndex::C167c;
constexpr int kWheel50 = PartIndex::C027;
constexpr int kWheel57 = PartIndex::C027a;
constexpr int kWheel133 = PartIndex::C027b;
constexpr int kMultiPurpose = 205;
constexpr int kTerminalNut = 910;
constexpr int kContrate50 = PartIndex::C028;
constexpr int kContrate25 = PartIndex::C029;
constexpr int kBevel26 = PartIndex::C030;
constexpr int kBevel16 = PartIndex::C030a;
constexpr int kBevel48 = PartIndex::C030c;
constexpr int kHelical14 = PartIndex::C211a;
constexpr int kHelical14L = PartIndex::C211al;
constexpr int kHelical10 = PartIndex::C211c;
constexpr int kHelical40 = PartIndex::C211n;
constexpr int kWorm = 234;

// A plain 57-tooth spur gear with the default radii.
class CTestSpur : public CGear
{
public:
    // Overrides nothing but the tooth count, so the radii come from the base class and the
    // expected worm ratio of 1/57 from the count here.
    explicit CTestSpur(CModel* model) : CGear(model) {}
    int GetGearTeeth() override { return 57; }
};

// A sprocket wheel as the sprocket family makes them.
class CTestSprocket : public CSprocketGear
{
public:
    // Has 10 teeth like the small pinion, so when the two refuse to mesh it is the sprocket class
    // that decides and not the tooth count.
    explicit CTestSprocket(CModel* model) : CSprocketGear(model) {}
    int GetGearTeeth() override { return 10; }
};

// The largest float distance that does not exceed d: gears exactly touching
// in the matrices' precision.
double Touching(double d)
{
    // Rounding to float can land just above d, which would put the gears out of reach by a
    // rounding error; one step towards zero brings it back below. This holds for positive d; for a
    // negative one the step would go the wrong way.
    float f = float(d);
    if (double(f) > d)
        f = std::nextafter(f, 0.0f);
    return f;
}

class GearMeshTest : public CMeshingTest
{
protected:
    GearMeshTest() : CMeshingTest(26) {}
};

// Spur gears, pinions, gear wheels and the terminal nut: parallel axes, tip
// circles and faces overlapping; the ratio is the teeth of the asking gear
// over the other's.
TEST_F(GearMeshTest, SpurGearsMeshOnParallelAxesWithinReachInTheTeethRatio)
{
    // The sum of the two tip radii: (10/38 + 0.05)/2 = 0.15658 for the pinion and 0.6875 for the
    // wheel, so 0.84408 between the axes is the last distance that meshes.
    const double reach = (10 / 38.0 + 0.05) / 2 + 0.6875;
    // Half of each thickness, 0.125 + 0.032 = 0.157: beyond this offset along the axis the two
    // faces no longer overlap.
    const double faces = (0.25 + 0.064) / 2;
    struct SCase
    {
        const char* what;
        int a, b;
        SPlace place;
        double ratio; // |ratio|, 0 for no mesh
    };
    // The tilt rows bracket the tolerance for parallel axes, which lies between 0.5 and 1 degree.
    // The row on one axle has no distance between the axes and still meshes, since overlap of tip
    // circles and faces is the whole condition and there is no least distance. The helical gear
    // and the large toothed pinion show that the answer depends on who asks: the pinion accepts
    // them by its own rule, while they refuse it by theirs.
    const SCase cases[] = {
        {"touching tip circles", kPinion10, kWheel50, {Touching(reach), 0, 0}, 0.2},
        {"the wheel drives", kWheel50, kPinion10, {Touching(reach), 0, 0}, 5.0},
        {"0.001 further apart", kPinion10, kWheel50, {reach + 0.001, 0, 0}, 0.0},
        {"turned over on its axle", kPinion10, kWheel50, {0, 0.8, 0, 180, 1, 0, 0}, 0.2},
        {"tilted by 1 degree", kPinion10, kWheel50, {0.8, 0, 0, 1, 0, 1, 0}, 0.0},
        {"tilted by 0.5 degree", kPinion10, kWheel50, {0.8, 0, 0, 0.5, 1, 0, 0}, 0.2},
        {"faces just touching along the axis", kPinion10, kWheel50, {0.8, 0, faces - 0.0001}, 0.2},
        {"faces apart along the axis", kPinion10, kWheel50, {0.8, 0, faces + 0.001}, 0.0},
        {"side by side on one axle", kPinion10, kWheel50, {0, 0, faces - 0.0001}, 0.2},
        {"terminal nut and a pinion", kTerminalNut, kPinion12, {0.3, 0, 0}, 50 / 12.0},
        {"gear wheel 27b and 27", kWheel133, kWheel50, {2.4, 0, 0}, 133 / 50.0},
        {"the multi-purpose wheel is no gear", kPinion10, kMultiPurpose, {0.5, 0, 0}, 0.0},
        {"a helical gear as seen by a pinion", kPinion10, kHelical14, {0.4, 0, 0}, 10 / 14.0},
        {"a pinion as seen by a helical gear", kHelical14, kPinion10, {0.4, 0, 0}, 0.0},
        {"a pinion as seen by the large toothed pinion", kLargePinion, kPinion10, {0.7, 0, 0}, 0.0},
        {"the large toothed pinion as seen by a pinion", kPinion10, kLargePinion, {0.7, 0, 0}, 10 / 16.0},
        {"two large toothed pinions", kLargePinion, kLargePinion, {1.1, 0, 0}, 1.0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SPair p = Pair(c.a, c.b, c.place);
        const double ratio = Ratio(p);
        // The size is compared first without its sign, so that a row with 0 needs no orientation
        // and a wrong ratio is told apart from a wrong direction.
        EXPECT_NEAR(std::fabs(ratio), c.ratio, 1e-12);
        if (c.ratio != 0)
        {
            // Compared without a tolerance, so a ratio in the table has to be the very double the
            // gear computes; quotients such as 10 / 14.0 are written out for that reason.
            EXPECT_EQ(ratio, Sign(p, 0) * c.ratio);
        }
    }
}

TEST_F(GearMeshTest, NoMeshWithItselfOnATranslationOrBetweenSprocketsAndGears)
{
    // At 0.8 this pair is within its reach of 0.84408, so the zeros that follow come from the
    // question asked and not from the distance.
    const SPair p = Pair(kPinion10, kWheel50, {0.8, 0, 0});
    int outKind = 1;
    // The unit asking and the unit asked are the same here: a gear must not pass motion on to its
    // own unit.
    EXPECT_EQ(p.a->GetMotionRatio(m_view.get(), p.ua, p.a, p.ua, 1, &outKind), 0.0);
    EXPECT_EQ(Ratio(p, 0), 0.0);
    EXPECT_NE(Ratio(p, 1), 0.0);

    // Asked from both sides, because each class applies its own rule and a refusal by one would
    // not show a refusal by the other. Two sprockets at the same distance do mesh, which rules out
    // the distance as the cause.
    const SPair s = Pair(Keep(std::make_unique<CTestSprocket>(m_model.get())), Add(kPinion10), {0.3, 0, 0});
    EXPECT_EQ(Ratio(s), 0.0);
    EXPECT_EQ(Back(s), 0.0);
    const SPair twin = Pair(Keep(std::make_unique<CTestSprocket>(m_model.get())),
                            Keep(std::make_unique<CTestSprocket>(m_model.get())), {0.3, 0, 0});
    EXPECT_EQ(std::fabs(Ratio(twin)), 1.0);
}

TEST_F(GearMeshTest, AnExplicitEngagementOverridesTheGeometryButNotATranslation)
{
    const SPair wheels = Pair(kMultiPurpose, kMultiPurpose, {0.9, 0, 0});
    const SPair far = Pair(kPinion10, kWheel50, {5, 0, 0});
    // Both pairs must give zero before the engagements are added, or the later nonzero ratios
    // would prove nothing: the first pair are no gears, the second stand 5 apart with a reach of
    // about 0.84.
    EXPECT_EQ(Ratio(wheels), 0.0);
    EXPECT_EQ(Ratio(far), 0.0);
    // The engagement names the two parts, and the manager takes over the engagement object itself.
    m_model->GetEngagements().Add(std::make_unique<CEngagement>(wheels.a, wheels.b));
    m_model->GetEngagements().Add(std::make_unique<CEngagement>(far.a, far.b));
    EXPECT_NE(Ratio(wheels), 0.0);
    // The ratio still comes from the teeth, 10 / 50 = 0.2, although the gears are far out of
    // reach; the engagement replaces the test of place and leaves the arithmetic alone.
    EXPECT_NEAR(std::fabs(Ratio(far)), 0.2, 1e-12);
    EXPECT_EQ(Ratio(far, 0), 0.0);
    // Contrate wheels count as one tooth each.
    const SPair contrates = Pair(kContrate50, kContrate25, {3, 0, 0});
    m_model->GetEngagements().Add(std::make_unique<CEngagement>(contrates.a, contrates.b));
    // With 50 and 25 teeth a true count would give 2; counted as one each they give 1 / 1.
    EXPECT_NEAR(std::fabs(Ratio(contrates)), 1.0, 1e-12);
    EXPECT_EQ(Ratio(contrates, 0), 0.0);
}

// A pinion on an axle square to a contrate wheel's, its face across the
// toothed ring and its tips 1/16 inch from the disc plane.
TEST_F(GearMeshTest, ContrateWheelsMeshWithGearsAcrossTheirRingAndWithTheirOwnClass)
{
    // The radius of the toothed ring, 0.71875 less half of 0.064, which is 0.68675.
    const double ring = 0.71875 - 0.064 / 2;
    // How far the pinion's axis stands from the disc plane: 0.0625 of clearance plus the tip
    // radius 0.15658, together 0.21908.
    const double reach = 0.0625 + (10 / 38.0 + 0.05) / 2;
    struct SCase
    {
        const char* what;
        int a, b;
        SPlace place;
        double ratio;
        bool contrateAsks;
    };
    // Contrate wheels take a pinion at either sign of z, but at the ring's radius and close to the
    // disc: 0.2 inwards or 0.1 further off breaks the mesh. Among themselves the classes are
    // strict: a 28 takes a 28 but not a 29, and a 30a takes a 30c but not another 30a.
    const SCase cases[] = {
        {"pinion on the tooth side", kContrate50, kPinion10, {ring, 0, -reach, 90, 1, 0, 0}, 5.0, true},
        {"pinion on the boss side", kContrate50, kPinion10, {0, ring, reach, 90, 0, 1, 0}, 5.0, true},
        {"pinion 0.1 short of the disc",
         kContrate50,
         kPinion10,
         {ring, 0, -reach - 0.1, 90, 1, 0, 0},
         0.0,
         true},
        {"pinion off the ring", kContrate50, kPinion10, {ring - 0.2, 0, -reach, 90, 1, 0, 0}, 0.0, true},
        {"two 28s facing on the tooth side",
         kContrate50,
         kContrate50,
         {0.3, 0.1, -0.25, 180, 1, 0, 0},
         1.0,
         true},
        {"a 28 and a 29", kContrate50, kContrate25, {0, 0, -0.25, 180, 1, 0, 0}, 0.0, true},
        {"two 30 bevels", kBevel26, kBevel26, {0.45675, 0, -0.45675, 90, 0, 1, 0}, 1.0, true},
        {"a 30 bevel and a pinion", kBevel26, kPinion10, {0.45675, 0, -0.45675, 90, 0, 1, 0}, 0.0, true},
        {"30a driving 30c", kBevel16, kBevel48, {0.31154, 0, -0.79979, 90, 0, 1, 0}, 1 / 3.0, true},
        {"30a and a 30a", kBevel16, kBevel16, {0.31154, 0, -0.79979, 90, 0, 1, 0}, 0.0, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SPair p = Pair(c.a, c.b, c.place);
        const double ratio = Ratio(p);
        EXPECT_NEAR(std::fabs(ratio), c.ratio, 1e-12);
        if (c.ratio != 0)
        {
            // The sign is the reverse of the one expected for parallel spur gears, so the two
            // tables cannot share one formula.
            EXPECT_EQ(ratio, -Sign(p, 0) * c.ratio);
            // The partner hands the question back and inverts the answer.
            const double back = Back(p);
            // These partners have a different tooth count from the asker, so an answer that was
            // not inverted would show: 5 one way must be 0.2 the other, and 1/3 must be 3.
            if (c.b == kPinion10 || c.b == kBevel48)
            {
                EXPECT_NEAR(back * ratio, 1.0, 1e-12);
            }
        }
        // A translation passes nothing on.
        EXPECT_EQ(Ratio(p, 0), 0.0);
    }
}

TEST_F(GearMeshTest, HelicalGearsOfOneHandMeshCrossedAndOfTwoHandsParallel)
{
    struct SCase
    {
        const char* what;
        int a, b;
        SPlace place;
        double ratio;
        bool crossed;
    };
    // Crossed gears are held to a right angle more closely than 1 degree, as the row at 89 shows,
    // and to the middle plane, as the row at 0.26 shows. The hands swap roles between the
    // arrangements: equal hands mesh crossed and not parallel, opposite hands parallel and not
    // crossed.
    const SCase cases[] = {
        {"same hand crossed at 90 degrees", kHelical14, kHelical14, {0.6, 0, 0, 90, 1, 0, 0}, 1.0, true},
        {"same hand, tilted 1 degree towards parallel",
         kHelical14,
         kHelical14,
         {0.6, 0, 0, 89, 1, 0, 0},
         0.0,
         true},
        {"same hand, axis along x", kHelical14, kHelical14, {0, 0.6, 0, 90, 0, 1, 0}, 0.0, true},
        {"same hand, off the mid-plane", kHelical14, kHelical14, {0.6, 0, 0.26, 90, 1, 0, 0}, 0.0, true},
        {"10 teeth driving 40", kHelical10, kHelical40, {1.0, 0, 0, 90, 1, 0, 0}, 0.25, true},
        {"opposite hands crossed", kHelical14, kHelical14L, {0.6, 0, 0, 90, 1, 0, 0}, 0.0, true},
        {"opposite hands parallel", kHelical14, kHelical14L, {0.6, 0, 0}, 1.0, false},
        {"same hand parallel", kHelical14, kHelical14, {0.6, 0, 0}, 0.0, false},
        {"next to a pinion", kHelical14, kPinion10, {0.4, 0, 0}, 0.0, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SPair p = Pair(c.a, c.b, c.place);
        const double ratio = Ratio(p);
        EXPECT_NEAR(std::fabs(ratio), c.ratio, 1e-12);
        if (c.ratio != 0)
        {
            // Crossed axes take their sign from the other tangent and reversed, while the parallel
            // pair follows the spur gear rule. On rows with no mesh the flag is not read.
            EXPECT_EQ(ratio, c.crossed ? -Sign(p, 1) * c.ratio : Sign(p, 0) * c.ratio);
        }
    }
}

// The worm's axis is z; its thread runs from 0.28125 to 0.875 and a gear
// meshes with it square across, its mean circle 1/4 inch from the axis. Two
// worms side by side turn against each other, as spur gears do: their
// ratios carry the orientation sign itself.
TEST_F(GearMeshTest, TheWormDrivesGearsAndWormsButNothingDrivesIt)
{
    const double middle = C032::kThreadMiddle;
    struct SCase
    {
        const char* what;
        bool spur; // the 57-tooth test gear, else the index
        int b;
        SPlace place;
        double ratio;
        // Handed to the sign helper: 1 where the gear stands square to the worm, 0 for two worms
        // with parallel axes.
        int tangent;
    };
    // The worm pairs follow from where the threads lie. Moved by 0.6, the second thread begins at
    // 0.88125, just past the first one's end at 0.875; moved by 0.3 it begins at 0.58125 and
    // overlaps. End for end at 1.0 it runs from 0.125 to 0.71875 and overlaps, but at 0.3 it ends
    // at 0.01875, short of 0.28125 where the first begins. Sideways, two mean circles of 1/4 inch
    // meet at 0.5, and 0.6 is too far.
    const SCase cases[] = {
        {"57 teeth opposite the thread's middle", true, 0, {1.0, 0, middle, 90, 1, 0, 0}, 1 / 57.0, 1},
        {"0.07 further away", true, 0, {1.07, 0, middle, 90, 1, 0, 0}, 0.0, 1},
        {"beyond the thread's end", true, 0, {1.0, 0, middle + 0.35, 90, 1, 0, 0}, 0.0, 1},
        {"beside the plane of the gear", true, 0, {1.0, 0.2, middle, 90, 1, 0, 0}, 0.0, 1},
        {"parallel, near the axis", true, 0, {0.05, 0, 0.1}, 0.0, 1},
        {"gear wheel 27a", false, kWheel57, {0.98, 0, middle, 90, 1, 0, 0}, 1 / 57.0, 1},
        {"a second worm beside it", false, kWorm, {0.5, 0, 0}, -1.0, 0},
        {"a second worm beside it, half a thread on", false, kWorm, {0, 0.5, 0.3}, -1.0, 0},
        {"a second worm a thread and more on", false, kWorm, {0, 0.5, 0.6}, 0.0, 0},
        {"a second worm end for end", false, kWorm, {0.5, 0, 1.0, 180, 1, 0, 0}, -1.0, 0},
        {"a second worm end for end, too close", false, kWorm, {0.5, 0, 0.3, 180, 1, 0, 0}, 0.0, 0},
        {"a second worm 0.6 away", false, kWorm, {0.6, 0, 0}, 0.0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // On the rows for the test gear the index is 0 and is not used to make a part.
        CPart* gear = c.spur ? Keep(std::make_unique<CTestSpur>(m_model.get())) : Add(c.b);
        const SPair p = Pair(Add(kWorm), gear, c.place);
        const double ratio = Ratio(p);
        EXPECT_NEAR(std::fabs(ratio), std::fabs(c.ratio), 1e-12);
        if (c.ratio != 0)
        {
            // The minus suits gears square to the worm. For two worms the -1.0 in the table
            // cancels it, which leaves the plain orientation sign.
            EXPECT_EQ(ratio, -Sign(p, c.tangent) * c.ratio);
            EXPECT_EQ(Ratio(p, 0), 0.0);
        }
        // Left out for two worms, which do drive each other; the test gear's rows pass this check
        // because their index is 0.
        if (c.b != kWorm)
        {
            EXPECT_EQ(Back(p), 0.0);
        }
    }
    const SPair sprocket = Pair(Add(kWorm), Keep(std::make_unique<CTestSprocket>(m_model.get())),
                                {0.45, 0, middle, 90, 1, 0, 0});
    EXPECT_EQ(Ratio(sprocket), 0.0);
}

// As the motion panel turns them: a 19-tooth pinion and a 57-tooth wheel on
// rods through a strip, each rod a unit with the strip as its stop. Turning
// the pinion's unit turns the wheel's by a third, the other way round.
TEST_F(GearMeshTest, AUnitTurnedOnItsRodTurnsTheMeshedUnitAtTheRatio)
{
    constexpr int kStrip = 10;
    constexpr int kRod = 58;
    ASSERT_TRUE(m_model->AddPart(m_view.get(), kStrip));
    CPart* strip = m_model->GetParts().back().get();
    // Picking the hole with the rod as the chosen kind puts a rod in it, which is then read back
    // as the hole's occupant. The rod has to be the selected part when the gear is added, so that
    // the gear goes onto it, and the selection is cleared before and after to keep one step from
    // affecting the next. The answer is the rod's unit, since that is what gets moved.
    auto addOnRod = [&](int hole, int gear)
    {
        m_model->Select(m_view.get(), nullptr, 0);
        m_view->m_chosenPartKind = kRod;
        EXPECT_EQ(strip->GetHole(hole)->OnPick(m_view.get(), m_model.get(), 0, 1), 1);
        CPart* rod = strip->GetHole(hole)->GetOccupant();
        m_model->Select(m_view.get(), nullptr, 0);
        rod->Select(m_view.get(), 1);
        EXPECT_TRUE(m_model->AddPart(m_view.get(), gear));
        m_model->Select(m_view.get(), nullptr, 0);
        CUnit* unit = UnitOf(rod);
        unit->AddStop(strip, true);
        return unit;
    };
    CUnit* driver = addOnRod(0, 149);
    // The second unit is not kept: it is never moved directly, and any turn of its wheel must come
    // through the mesh.
    addOnRod(2, kWheel57);
    CPart* pinion = nullptr;
    CPart* wheel = nullptr;
    for (const auto& part : m_model->GetParts())
    {
        if (part->GetCatalogueIndex() == 149)
            pinion = part.get();
        if (part->GetCatalogueIndex() == kWheel57)
            wheel = part.get();
    }
    ASSERT_TRUE(pinion && wheel);
    // The heading of the part's local x axis in the world's xy plane, in degrees. It measures the
    // turn properly as long as the axle lies along z.
    auto turnOf = [](CPart* part)
    {
        float m[16];
        part->GetMatrix(m);
        return std::atan2(double(m[1]), double(m[0])) * 180.0 / 3.141592653589793;
    };
    const double pinionBefore = turnOf(pinion);
    const double wheelBefore = turnOf(wheel);
    m_model->GetUnits()->ResetMoveFlags();
    ASSERT_TRUE(driver->Move(m_view.get(), CUnit::kRotation, 9.0, 2));
    // Headings jump from 180 to -180, so the plain difference can be a full turn out: from 175 to
    // -176 gives -351, which the remainder brings back to 9.
    const double turned = std::remainder(turnOf(pinion) - pinionBefore, 360.0);
    EXPECT_NEAR(std::fabs(turned), 9.0, 1e-3);
    // Measured against the turn the pinion really made, so the test does not depend on which way a
    // positive angle goes: 9 degrees of the pinion give -3 of the wheel, as 19 / 57 is a third.
    // The tolerance allows for matrices held in floats.
    EXPECT_NEAR(std::remainder(turnOf(wheel) - wheelBefore, 360.0), -turned / 3, 1e-3);
}

class GearFamilyTest : public CFamilyPartTest<CPart>
{
};

TEST_F(GearFamilyTest, ConstantsHolesAndFastenersFollowTheClasses)
{
    struct SCase
    {
        int index;
        double tip, root, thickness, weight;
        int holes;
    };
    const SCase cases[] = {
        {PartIndex::C025, 0.359375, 0.298625, 0.25, 14.0, 4},
        {PartIndex::C025c, 0.35394736842105265, 0.30394736842105263, 0.0625, 4.280, 4},
        {PartIndex::C026y, 0.1640625, 0.1171875, 0.46875, 6.0, 4},
        {PartIndex::C148, 0.359375, 0.3125, 0.25, 12.0, 4},
        {PartIndex::C027, 0.6875, 0.625, 0.064, 14.0, 4},
        {PartIndex::C027a, 0.765625, 0.709375, 0.064, 16.0, 12},
        {PartIndex::C027r, 2.28125, 2.23125, 0.064, 50.0, 40},
        {PartIndex::C031, 0.5234375, 0.4765625, 0.25, 12.0, 4},
        {PartIndex::C542, 0.1875, 0.1796875, 0.125, 0.5, 1},
        {PartIndex::C211a, 0.31666666666666665, 0.26666666666666666, 0.25, 8.38, 4},
        {PartIndex::C211f, 0.44166666666666665, 0.39166666666666666, 0.1875, 14.5, 4},
        {PartIndex::C211p, 1.025, 0.975, 0.1875, 71.62, 12},
        {PartIndex::C211ql, 1.275, 1.225, 0.1875, 110.5, 24},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        // The rows must be classes derived from the common gear class; contrate wheels are looked
        // at separately below because their tooth count follows another rule.
        auto* gear = dynamic_cast<CGear*>(Make(c.index));
        ASSERT_NE(gear, nullptr);
        EXPECT_NEAR(gear->GetTipRadius(), c.tip, 1e-12);
        EXPECT_NEAR(gear->GetRootRadius(), c.root, 1e-12);
        EXPECT_EQ(gear->GetThickness(), c.thickness);
        EXPECT_NEAR(gear->GetWeight(), c.weight, 0.005);
        EXPECT_EQ(int(gear->GetHoles().size()), c.holes);
        // Engagements take their ratio from the first count and meshing from the second, so they
        // have to agree for these gears.
        EXPECT_EQ(gear->GetTeethCount(), gear->GetGearTeeth());
    }
    // A 14-tooth helical gear turns 0.25 / 0.291667 radians across its face.
    EXPECT_NEAR(dynamic_cast<CHelicalGear*>(Make(676))->GetTwist(), 0.857142857, 1e-6);
    // Contrate gears count no teeth for the engagements.
    EXPECT_EQ(Make(kContrate50)->GetTeethCount(), 0);
}

TEST_F(GearFamilyTest, BoresRunThroughWheelAndBoss)
{
    struct SCase
    {
        int index;
        double length, centre;
        int setScrewHoles[2];
    };
    // Length and centre together fix both ends of the bore. For C025 it runs from 0.125 - 0.25 =
    // -0.125, the back face of a wheel 0.25 thick, to 0.375, the end of a boss 0.25 long. For C027
    // it starts at -0.0398125, which is half of 0.064 plus 1/128 below the middle, and ends at
    // 0.282.
    const SCase cases[] = {
        {PartIndex::C025, 0.5, 0.125, {2, 3}},            // the boss on the +z face
        {PartIndex::C026y, 0.71875, 0.125, {2, 3}},       // the boss still 1/4 long
        {PartIndex::C027, 0.3218125, 0.12109375, {2, 3}}, // from 1/128 below the back face
        {PartIndex::C027b, 0.4468125, 0.18359375, {22, 23}},
        {PartIndex::C028, 0.34525, 0.109375, {10, 11}}, // 1/32 below the back face
        {234, 0.875, 0.4375, {1, 2}},                   // the worm
        // 167c: its own longer boss, 0.336 above the wheel's face.
        {599, 0.3125 + 0.33594488188976374, 0.33594488188976374 / 2, {2, 3}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        // Hole 0 is the bore in these classes, and the screw holes come last in the list; the
        // numbers in the table depend on that order.
        CHole* bore = part->GetHole(0);
        EXPECT_TRUE(bore->IsVirtual());
        EXPECT_NEAR(bore->GetThickness(), c.length, 1e-12);
        EXPECT_NEAR(bore->GetPosition().z, c.centre, 1e-12);
        for (int hole : c.setScrewHoles)
            EXPECT_EQ(part->GetHole(hole)->GetKind(), 1) << "hole " << hole;
    }
}

class GearFastenerTest : public CFamilyModelTest
{
protected:
    GearFastenerTest() : CFamilyModelTest(26) {}
};

// Fitted as the part enters the model.
TEST_F(GearFastenerTest, BossedGearsTakeAGrubScrewAndTheLargeWheelsABolt)
{
    struct SCase
    {
        int index;
        bool fastened;
        bool bolt;
    };
    const SCase cases[] = {{109, true, false},  {190, true, false},  {197, true, true},   {215, true, true},
                           {221, true, false},  {676, true, false},  {234, true, false},  {910, false, false},
                           {115, false, false}, {194, false, false}, {223, false, false}, {599, true, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Add(c.index);
        ASSERT_NE(part, nullptr);
        // The fastener is looked for in the last hole, so a class that appended another hole after
        // its screw holes would fail here even if a screw had been fitted.
        CHole* last = part->GetHole(int(part->GetHoles().size()) - 1);
        CPart* fastener = last->GetOccupant();
        EXPECT_EQ(fastener != nullptr, c.fastened);
        if (fastener)
        {
            // Index 239 is the bolt; a fastener with another index counts as the grub screw. Where
            // nothing is fitted this is not checked.
            EXPECT_EQ(fastener->GetCatalogueIndex() == 239, c.bolt) << fastener->GetCatalogueIndex();
        }
    }
}

class GearDrawTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // The classes have to be registered before the catalogue check makes parts from their
        // indices, and the base set-up runs ahead of that.
        RegisterAllParts();
    }
};

TEST_F(GearDrawTest, EveryClassPassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kGearIndices);
}

} // namespace
