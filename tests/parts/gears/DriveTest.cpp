// The drive parts: sprocket wheels and the geared ball race, gear rings, the
// geared hub, dog clutches, pawls and cams, the rack segment, the toothed
// quadrant and the geared roller race. Their constants and holes, how they
// mesh with the gears and with each other, their companions, their outlines,
// the old record of the roller race, and the catalogue checks.

#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/gears/DogClutch.h"
#include "parts/gears/Gear.h"
#include "parts/gears/GearRing.h"
#include "parts/gears/ToothedPlates.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"
#include "tests/parts/gears/MeshingFixture.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{

constexpr int kSprocket36 = PartIndex::C095;
constexpr int kSprocket56 = PartIndex::C095b;
constexpr int kSprocket18 = PartIndex::C096;
constexpr int kPlasticSprocket = 388;
constexpr int kGearedRace = PartIndex::C168b;
constexpr int kPlainRace = PartIndex::C168a;
constexpr int kBall = PartIndex::C168d;
constexpr int kRing180 = 614;
constexpr int kRing180a = 615;
constexpr int kRing180b = 616;
constexpr int kHub = PartIndex::C187c;
constexpr int kMale = 537;
constexpr int kFemale = 538;
constexpr int kPawl = 543;
constexpr int kPawlWithoutBoss = 547;
constexpr int kCam = 498;
constexpr int kCamRight = 500;
constexpr int kRack = PartIndex::C129;
constexpr int kQuadrant = PartIndex::C167a;
constexpr int kRollerRace = PartIndex::C167a_2;
constexpr int kPinion19 = PartIndex::C026;
constexpr int kLargePinion = PartIndex::C167c;
constexpr int kWheel57 = PartIndex::C027a;
constexpr int kWorm = 234;

class DriveMeshTest : public CMeshingTest
{
protected:
    DriveMeshTest() : CMeshingTest(27) {}
};

// Each case: the asking part at the origin, the other where given; the
// expected ratio before the orientation sign, 0 for no mesh. Inside the hub
// the wheels keep their sense: its ratios are negative, against the sign of
// wheels that mesh side by side.
TEST_F(DriveMeshTest, RingsHubSprocketsAndRacesMeshByTheirOwnRules)
{
    const double outerLow = 1.725 + 0.2265625, outerHigh = 1.775 + 0.2734375;
    const double innerLow = 1.225 - 0.2734375, innerHigh = 1.275 - 0.2265625;
    struct SCase
    {
        const char* what;
        int a, b;
        SPlace place;
        double ratio;
    };
    const SCase cases[] = {
        {"180 and pinion 26 in the outer band", kRing180, kPinion19, {2.0, 0, 0}, 133 / 19.0},
        {"at the outer band's near bound", kRing180, kPinion19, {0, outerLow + 1e-6, 0}, 133 / 19.0},
        {"at the outer band's far bound", kRing180, kPinion19, {outerHigh - 1e-6, 0, 0}, 133 / 19.0},
        {"beyond the outer band", kRing180, kPinion19, {outerHigh + 1e-4, 0, 0}, 0.0},
        {"between the bands", kRing180, kPinion19, {1.5, 0, 0}, 0.0},
        {"in the inner band", kRing180, kPinion19, {0, 1.0, 0}, -95 / 19.0},
        {"at the inner band's bounds", kRing180, kPinion19, {innerLow + 1e-6, 0, 0}, -95 / 19.0},
        {"", kRing180, kPinion19, {innerHigh - 1e-6, 0, 0}, -95 / 19.0},
        {"inside the inner band", kRing180, kPinion19, {innerLow - 1e-4, 0, 0}, 0.0},
        {"off the ring's plane", kRing180, kPinion19, {2.0, 0, 0.16}, 0.0},
        {"tilted", kRing180, kPinion19, {2.0, 0, 0, 2, 0, 1, 0}, 0.0},
        {"the ring about a sprocket", kRing180, kSprocket18, {2.2, 0, 0}, 133 / 18.0},
        {"the sprocket about the ring", kSprocket18, kRing180, {2.2, 0, 0}, 0.0},
        {"180 and 180b side by side", kRing180, kRing180b, {1.725 + 2.225 + 0.05, 0, 0}, 133 / 171.0},
        // Nested with the smaller's outer teeth the larger's inner count:
        // the band is the one distance 0.05, which a float position misses.
        {"180a inside 180, 0.05 apart", kRing180a, kRing180, {0, 0.05, 0}, 0.0},
        {"180 about 180a, 0.06 apart", kRing180, kRing180a, {0.06, 0, 0}, 0.0},
        {"180 about 180a, concentric", kRing180, kRing180a, {0, 0, 0}, 0.0},
        {"the hub and pinion 26 within", kHub, kPinion19, {0.5, 0, 0}, -57 / 19.0},
        {"the hub, pinion 26 at 0.45", kHub, kPinion19, {0, 0.45, 0}, -57 / 19.0},
        {"the hub, pinion 26 at 0.44", kHub, kPinion19, {0, 0.44, 0}, 0.0},
        {"the hub, pinion 26 at 0.5484375", kHub, kPinion19, {0.5484375 - 1e-6, 0, 0}, -57 / 19.0},
        {"the hub, pinion 26 at 0.549", kHub, kPinion19, {0.549, 0, 0}, 0.0},
        {"the hub, pinion 26 up the axis", kHub, kPinion19, {0.5, 0, 0.62}, -57 / 19.0},
        {"the hub, pinion 26 too far up", kHub, kPinion19, {0.5, 0, 0.63}, 0.0},
        {"the hub about a sprocket within", kHub, kSprocket18, {0.3, 0, 0}, -57 / 18.0},
        {"a sprocket within the hub", kSprocket18, kHub, {0.3, 0, 0}, 0.0},
        {"two 95s", kSprocket36, kSprocket36, {2.0, 0, 0}, 1.0},
        {"95 and 95b", kSprocket36, kSprocket56, {2.5, 0, 0}, 36 / 56.0},
        {"95 and a pinion", kSprocket36, kPinion19, {1.2, 0, 0}, 0.0},
        {"a pinion and 95", kPinion19, kSprocket36, {1.2, 0, 0}, 0.0},
        {"the roller race and a gear wheel", kRollerRace, kWheel57, {6.7, 0, 0}, 0.0},
        {"the roller race and the large pinion", kRollerRace, kLargePinion, {6.5, 0, 0}, 192 / 16.0},
        {"the large pinion and the roller race", kLargePinion, kRollerRace, {6.5, 0, 0}, 16 / 192.0},
        {"the large pinion and the roller race off its plane",
         kLargePinion,
         kRollerRace,
         {0, -6.5, 0.17},
         16 / 192.0},
        {"the large pinion and the roller race too far apart", kLargePinion, kRollerRace, {6.66, 0, 0}, 0.0},
        {"the large pinion and a gear wheel", kLargePinion, kWheel57, {1.3, 0, 0}, 0.0},
        {"two roller races", kRollerRace, kRollerRace, {12.0, 0, 0}, 1.0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SPair p = Pair(c.a, c.b, c.place);
        const double ratio = Ratio(p);
        EXPECT_NEAR(ratio, Sign(p, 0) * c.ratio, 1e-12);
    }
}

// A gear asked about a ring or the hub hands the question over and inverts
// the answer; a translation turns neither.
TEST_F(DriveMeshTest, GearsAskTheRingAndTheHubAndNothingTurnsOnATranslation)
{
    const SPair ring = Pair(kRing180, kPinion19, {2.0, 0, 0});
    const SPair hub = Pair(kHub, kPinion19, {0.5, 0, 0});
    for (const SPair* p : {&ring, &hub})
    {
        ASSERT_NE(Ratio(*p), 0.0);
        EXPECT_NEAR(Back(*p) * Ratio(*p), 1.0, 1e-12);
        EXPECT_EQ(Ratio(*p, 0), 0.0);
        EXPECT_EQ(Back(*p, 0), 0.0);
    }
    // The hub turns 19/57 of the pinion's turn.
    EXPECT_NEAR(std::fabs(Back(hub)), 19 / 57.0, 1e-12);
    // The parts that are no gears mesh with nothing by themselves.
    for (const int index : {kRack, kQuadrant, kMale, kPawl, kCam})
    {
        SCOPED_TRACE(index);
        const SPair p = Pair(index, kPinion19, {0.3, 0, 0});
        EXPECT_EQ(Ratio(p), 0.0);
        EXPECT_EQ(Back(p), 0.0);
    }
    const SPair rack = Pair(kPinion19, kRack, {0, -1.75, 0});
    EXPECT_EQ(Ratio(rack), 0.0);
}

// The worm drives a ring on its outer teeth, the other way round from a gear.
TEST_F(DriveMeshTest, TheWormDrivesARingOnItsOuterTeeth)
{
    const double middle = 0.578125;
    // The ring's outer mean radius 1.75 plus the worm's pitch radius.
    const SPair p = Pair(kWorm, kRing180, {2.0, 0, middle, 90, 1, 0, 0});
    EXPECT_NEAR(Ratio(p), Sign(p, 1) / 133.0, 1e-12);
    EXPECT_EQ(Back(p), 0.0);
    const SPair far = Pair(kWorm, kRing180, {2.07, 0, middle, 90, 1, 0, 0});
    EXPECT_EQ(Ratio(far), 0.0);
}

class DriveFamilyTest : public CFamilyPartTest<CPart>
{
};

TEST_F(DriveFamilyTest, ConstantsAndHolesFollowTheClasses)
{
    struct SCase
    {
        int index;
        double thickness, weight, bounding;
        int holes, visible;
    };
    const SCase cases[] = {
        {kSprocket36, 0.0625, 32.0, 0, 12, 11},
        {kSprocket56, 0.0625, 80.0, 0, 20, 19},
        {kSprocket18, 0.0625, 9.333333333333334, 0, 4, 3},
        {kPlasticSprocket, 0.0625, 2.0, 3.0, 1, 1},
        {kGearedRace, 0.04, 50.0, 0, 21, 21},
        {kRing180, 0.048, 15.0, 3.55, 17, 16},
        {kRing180b, 0.048, 20.0, 4.55, 17, 16},
        {kHub, 1.0, 13.0, 2.5, 7, 7},
        {kMale, 0, 4.0, 1.0, 3, 3},
        {kPawl, 0.048, 6.0, 1.5, 5, 3},
        {kPawlWithoutBoss, 0.048, 2.0, 1.5, 2, 2},
        {kCam, 0.048, 6.0, 1.0, 5, 4},
        {kRack, 0.036, 0.0, 2.5, 2, 2},
        {kQuadrant, 0.064, 25.0, 7.5, 14, 14},
        {kRollerRace, 0.047, 85.0, 13.0, 152, 152},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetThickness(), c.thickness);
        EXPECT_NEAR(part->GetWeight(), c.weight, 1e-12);
        if (c.bounding != 0)
        {
            EXPECT_NEAR(part->GetBoundingRadius(), c.bounding, 1e-12);
        }
        EXPECT_EQ(int(part->GetHoles().size()), c.holes);
        int visible = 0;
        for (const auto& hole : part->GetHoles())
            visible += hole->IsVisible() ? 1 : 0;
        EXPECT_EQ(visible, c.visible);
    }
    auto* ring = dynamic_cast<CGearRing*>(Make(kRing180));
    EXPECT_NEAR(ring->GetInnerTipRadius(), 1.275, 1e-12);
    EXPECT_NEAR(ring->GetInnerRootRadius(), 1.225, 1e-12);
    auto* quadrant = dynamic_cast<C167a*>(Make(kQuadrant));
    EXPECT_NEAR(quadrant->GetOuterTipRadius(), 5.535882420016941, 1e-12);
    EXPECT_NEAR(quadrant->GetInnerTipRadius(), 3.581102984296605, 1e-12);
    EXPECT_NEAR(dynamic_cast<C129*>(Make(kRack))->GetTipRadius(), 1.525, 1e-12);
}

TEST_F(DriveFamilyTest, HolesLieWhereThePartsTakeTheirFasteners)
{
    // 95b: a hole on 1/2 and on 1 inch at each eighth turn, then the boss.
    CPart* sprocket = Make(kSprocket56);
    EXPECT_NEAR(sprocket->GetHole(3)->GetPosition().x, 1.0, 1e-12);
    EXPECT_NEAR(sprocket->GetHole(4)->GetPosition().y, 0.5 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(sprocket->GetHole(0)->GetThickness(), 0.0625 + 0.375 + 0.015625, 1e-12);
    EXPECT_EQ(sprocket->GetHole(19)->GetKind(), 1);
    // The quadrant's holes every 90/14 degrees on 4.5 from (0, 4.5).
    CPart* quadrant = Make(kQuadrant);
    for (int k : {0, 7, 13})
    {
        const double theta = k * std::numbers::pi / 28;
        EXPECT_NEAR(quadrant->GetHole(k)->GetPosition().x, 4.5 * std::sin(theta), 1e-12) << k;
        EXPECT_NEAR(quadrant->GetHole(k)->GetPosition().y, 4.5 * std::cos(theta), 1e-12) << k;
    }
    EXPECT_EQ(quadrant->GetReferenceHole(), quadrant->GetHole(7));
    // The ring's bolting circle: round, radial slot, slot across.
    CPart* ring = Make(kRing180);
    EXPECT_EQ(ring->GetHole(1)->GetSlotLength(), 0.0);
    EXPECT_EQ(ring->GetHole(3)->GetSlotLength(), 0.078);
    EXPECT_EQ(ring->GetHole(2)->GetSlotLength(), 0.156125);
    EXPECT_NEAR(ring->GetHole(2)->GetOrientation().z, 22.5 - 90, 1e-12);
    // The hub's holes round the axle, short and long in turn.
    CPart* hub = Make(kHub);
    EXPECT_NEAR(hub->GetHole(1)->GetPosition().x, 0.5, 1e-12);
    EXPECT_NEAR(hub->GetHole(1)->GetPosition().z, -0.205, 1e-12);
    EXPECT_NEAR(hub->GetHole(2)->GetThickness(), 0.75, 1e-12);
    // The dog clutch's bore runs the jaw's length; its set screws 1/8 up.
    CPart* male = Make(kMale);
    EXPECT_NEAR(male->GetHole(0)->GetThickness(), 0.34375, 1e-12);
    EXPECT_NEAR(male->GetHole(1)->GetPosition().z, 0.125, 1e-12);
    // The pawl with a boss pivots on its bore, hole 2.
    CPart* pawl = Make(kPawl);
    EXPECT_TRUE(pawl->GetHole(2)->IsVirtual());
    EXPECT_FALSE(pawl->GetHole(0)->IsVisible());
    // The roller race: a spoke of 14 holes, its slots with four copies.
    CPart* race = Make(kRollerRace);
    EXPECT_NEAR(race->GetHole(2)->GetSlotLength(), 1.0, 1e-12);
    EXPECT_NEAR(race->GetHole(14)->GetPosition().x, 0.5 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(race->GetHole(112)->GetPosition().y, -3, 1e-12);
    EXPECT_NEAR(race->GetHole(151)->GetPosition().x, 3, 1e-12);
}

TEST_F(DriveFamilyTest, OutlinesHaveTheirPointsWhereTheShapesNeedThem)
{
    struct SCase
    {
        int index;
        size_t points; // before the closing copy
    };
    // Cams: a start, 32 spiral points and an end; the rack: its teeth
    // between two corner points, then the frame's arcs.
    for (const SCase& c : {SCase{kCam, 34}, SCase{kCamRight, 34}})
    {
        SCOPED_TRACE(c.index);
        COutline outline;
        CPointArray normals;
        Make(c.index)->BuildOutline(outline, normals);
        ASSERT_EQ(outline.GetSize(), c.points + 1);
        EXPECT_EQ(outline.m_top.front(), outline.m_top.back());
    }
    COutline cam;
    CPointArray camNormals;
    Make(kCam)->BuildOutline(cam, camNormals);
    EXPECT_NEAR(std::atan2(cam.m_top[32][1], cam.m_top[32][0]) * 180 / std::numbers::pi, 348.75 - 360, 1e-9);
    EXPECT_NEAR(std::hypot(cam.m_top[33][0], cam.m_top[33][1]), 0.25, 1e-12);

    COutline rack;
    CPointArray rackNormals;
    Make(kRack)->BuildOutline(rack, rackNormals);
    for (int k : {0, 27})
    {
        const auto& tip = rack.m_top[size_t(1 + 2 * k)];
        EXPECT_NEAR(std::atan2(tip[1] + 1, tip[0]) * 180 / std::numbers::pi, 45 + (k + 0.5) * 90 / 28, 1e-9)
            << k;
        EXPECT_NEAR(std::hypot(tip[0], tip[1] + 1), 1.525, 1e-12);
    }
    EXPECT_NEAR(rack.m_top[57][0], -1.475 / std::sqrt(2.0), 1e-12);

    // The quadrant's lug (10 points) and its inner roots from index 98.
    COutline quadrant;
    CPointArray quadrantNormals;
    Make(kQuadrant)->BuildOutline(quadrant, quadrantNormals);
    EXPECT_NEAR(quadrant.m_top[86][1], 4.75, 1e-12);
    EXPECT_NEAR(quadrant.m_top[95][1], 4.25, 1e-12);
    EXPECT_NEAR(std::hypot(quadrant.m_top[98][0], quadrant.m_top[98][1]), 3.581102984296605 - 0.125, 1e-12);

    // The ring's inner teeth: their points on the odd indices, clockwise.
    auto* ring = dynamic_cast<CGearRing*>(Make(kRing180));
    const COutline& inner = ring->GetHole(0)->GetContour();
    ASSERT_EQ(inner.GetSize(), 2 * 95 + 1u);
    EXPECT_NEAR(std::hypot(inner.m_top[1][0], inner.m_top[1][1]), 1.225, 1e-12);
    EXPECT_LT(inner.m_top[1][1], 0);
}

// Four quadrants turned by quarter turns about the origin close into a ring:
// each one's lug sits in the next one's notch.
TEST_F(DriveFamilyTest, FourQuadrantsJoinLugIntoNotch)
{
    COutline outline;
    CPointArray normals;
    Make(kQuadrant)->BuildOutline(outline, normals);
    // The lug round (0, 4.5) turned a quarter clockwise lies round (4.5, 0),
    // where the notch is cut.
    const auto& lugTop = outline.m_top[86];
    const double turnedX = lugTop[1], turnedY = -lugTop[0];
    EXPECT_NEAR(std::hypot(turnedX - 4.5, turnedY), 0.25, 1e-12);
    const size_t notch = outline.GetSize() - 3;
    EXPECT_NEAR(std::hypot(outline.m_top[notch][0] - 4.5, outline.m_top[notch][1]), 0.25, 1e-12);
}

TEST_F(DriveFamilyTest, DogClutchesArePlacedUnturnedWithAGrubScrew)
{
    for (const int index : {kMale, kFemale})
    {
        auto* clutch = dynamic_cast<CDogClutch*>(Make(index));
        ASSERT_NE(clutch, nullptr);
        EXPECT_NEAR(std::fabs(clutch->GetJawBossLength() - clutch->GetHubBossLength()), 0.078125, 1e-12);
        EXPECT_EQ(clutch->NeedsGrubScrew(), 1);
        CMatrixStack stack;
        stack.LoadIdentity();
        clutch->ApplyRandomSpin(stack);
        float m[16];
        stack.Get(m);
        EXPECT_EQ(m[0], 1.0f);
        EXPECT_EQ(m[1], 0.0f);
    }
}

// Files before version 21 carry the roller race's third colour after its
// record; later files do not.
TEST_F(DriveFamilyTest, AVersion20RecordOfTheRollerRaceCarriesItsThirdColour)
{
    std::unique_ptr<CPart> part = m_model->CreatePart(kRollerRace, true);
    part->SetSecondColour(0x123456);
    CArchive out(CArchive::Mode::store, CArchive::Form::file);
    out.WriteObject(part.get());
    std::vector<uint8_t> current = out.TakeBytes();
    const int32_t third = part->GetThirdColourValue();
    const int32_t stored = 0x00AB00;
    std::vector<uint8_t> old = AsVersion20Record(current, 0x123456, third, stored);
    ASSERT_FALSE(old.empty());
    struct SCase
    {
        const std::vector<uint8_t>* bytes;
        int32_t version;
        int32_t third;
    };
    for (const SCase& c : {SCase{&old, 20, stored}, SCase{&current, 21, third}})
    {
        SCOPED_TRACE(c.version);
        ExpectPartRecordRead(*c.bytes, c.version, c.third);
    }
    ExpectShortVersion20RecordRefused(old);
}

class DriveCompanionTest : public CFamilyModelTest
{
protected:
    DriveCompanionTest() : CFamilyModelTest(27) {}

    // Adds the index to the selected host as the "Add Part No." command does.
    bool AddTo(CPart* host, int index)
    {
        m_model->Select(m_view.get(), nullptr, 0);
        host->Select(m_view.get(), 1);
        return m_model->AddPart(m_view.get(), index);
    }
};

TEST_F(DriveCompanionTest, TheGearedRaceSeatsTwentyFourBallsAndTurnsThePlainRaceOver)
{
    CPart* race = Add(kGearedRace);
    Put(*race, {1, 2, 3});
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(AddTo(race, kBall)) << i;
    const size_t parts = m_model->GetParts().size();
    EXPECT_FALSE(AddTo(race, kBall));
    EXPECT_EQ(m_model->GetParts().size(), parts);

    ASSERT_TRUE(AddTo(race, kPlainRace));
    CPart* plain = nullptr;
    for (const auto& part : m_model->GetParts())
        if (part->GetCatalogueIndex() == kPlainRace)
            plain = part.get();
    ASSERT_NE(plain, nullptr);
    float m[16];
    plain->GetMatrix(m);
    EXPECT_NEAR(m[12], 1, 1e-5);
    EXPECT_NEAR(m[13], 2, 1e-5);
    EXPECT_NEAR(m[14], 3.43, 1e-5);
    EXPECT_NEAR(m[10], -1, 1e-6);
    // What each host takes.
    struct SCase
    {
        int host, companion;
        bool accepted;
    };
    const SCase cases[] = {
        {.host = kGearedRace, .companion = 603, .accepted = true},
        {.host = kGearedRace, .companion = kPinion19, .accepted = false},
        {.host = kPlasticSprocket, .companion = 360, .accepted = true},
        {.host = kPlasticSprocket, .companion = 603, .accepted = false},
        {.host = kHub, .companion = 941, .accepted = true},
        {.host = kHub, .companion = 529, .accepted = true},
        {.host = kHub, .companion = 360, .accepted = false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.host) + " takes " + std::to_string(c.companion));
        CPart* host = Add(c.host);
        std::unique_ptr<CPart> companion = m_model->CreatePart(c.companion, true);
        EXPECT_EQ(host->Accepts(companion.get()) != 0, c.accepted);
    }
}

// Fitted as the part enters the model: 95 and 95b take the model's default
// bolt, the other bossed parts and the dog clutches a grub screw.
TEST_F(DriveCompanionTest, BossedPartsAndClutchesTakeTheirFastener)
{
    struct SCase
    {
        int index;
        bool fastened;
        bool bolt;
    };
    const SCase cases[] = {
        {.index = kSprocket36, .fastened = true, .bolt = true},
        {.index = kSprocket56, .fastened = true, .bolt = true},
        {.index = 382, .fastened = true, .bolt = false},
        {.index = kSprocket18, .fastened = true, .bolt = false},
        {.index = kPlasticSprocket, .fastened = false, .bolt = false},
        {.index = kGearedRace, .fastened = false, .bolt = false},
        {.index = kMale, .fastened = true, .bolt = false},
        {.index = kFemale, .fastened = true, .bolt = false},
        {.index = kPawl, .fastened = true, .bolt = false},
        {.index = kPawlWithoutBoss, .fastened = false, .bolt = false},
        {.index = kCam, .fastened = true, .bolt = false},
        {.index = kHub, .fastened = false, .bolt = false},
        {.index = kRollerRace, .fastened = false, .bolt = false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Add(c.index);
        ASSERT_NE(part, nullptr);
        CPart* fastener = part->GetHole(int(part->GetHoles().size()) - 1)->GetOccupant();
        EXPECT_EQ(fastener != nullptr, c.fastened);
        if (fastener)
        {
            EXPECT_EQ(fastener->GetCatalogueIndex() == 239, c.bolt) << fastener->GetCatalogueIndex();
        }
    }
}

class DriveDrawTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(DriveDrawTest, EveryClassPassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kDriveIndices);
}

// One of each class on a grid, saved, opened and saved again: the same bytes.
TEST(DriveDocumentTest, AModelOfOneOfEachOpensAgainWithTheSameBytes)
{
    SMemoryServices services;
    services.Install();
    services.random.Seed(27);
    RegisterAllParts();
    CTempFolder folder("drives");
    {
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CModel& model = *doc.GetModel();
        int k = 0;
        for (const int index : kDriveIndices)
        {
            CPart* part = model.CreatePart(index, false).release();
            ASSERT_NE(part, nullptr) << index;
            Put(*part, {double((k % 5) * 14 - 28), double((k / 5) * 14 - 21), 0});
            ++k;
            part->AddToModel(&model);
            part->SetBlock(model.GetCurrentBlock());
        }
        ExpectSavedAgainWithTheSameBytes(doc, folder.Path());
    }
    InstallServices({});
}

} // namespace
