// Collars, couplings, bosses and the rod fittings: their holes, their grub
// screws, what goes on them, the random turn, the ball seats, the collet
// nut and the catalogue checks.

#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/fasteners/Collars.h"
#include "parts/fasteners/RodFittings.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "model/Model.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks parts that fit on rods and bolts in two ways: by reading the holes of a newly made part
// against tables, and by putting parts together in a model and seeing which hole or seat is taken.
// Two small part classes defined here play the ball and the sprocket, giving the hosts just the
// answers they ask for. Seating a ball follows a fixed order of Accepts, PlaceCompanion and
// AddToModel, and the seats fill up as balls enter the model. Parts stay in the model for the
// length of a test, so counts are taken relative to what was there before.
constexpr int kStrip = 0;
constexpr int kAxleRod = 58;
constexpr int kLongBolt = 449;
constexpr int kFreeGrubScrew = 310;
constexpr int kSmallGrubScrew = PartIndex::C069c;
constexpr int kFlange = 512;
constexpr int kSocketCoupling = 605;

// A ball 168d as the ball hosts see it; its own class belongs to another family.
class CTestBall : public CUnbendablePart
{
public:
    explicit CTestBall(CModel* model) : CUnbendablePart(model) {}
    int GetCatalogueIndex() override { return CBallSeats::kBallIndex; }
    // The flange's seat height depends on this value: (0.375 - 0.048) / 2 = 0.1635 is the z the
    // flange test expects.
    double GetThickness() override { return 0.375; }
};

// The plastic sprocket the collet nut mounts on.
class CTestSprocket : public CUnbendablePart
{
public:
    explicit CTestSprocket(CModel* model) : CUnbendablePart(model) {}
    int GetCatalogueIndex() override { return CP078::kSprocketIndex; }
};

class RodPartsTest : public CFamilyModelTest
{
protected:
    RodPartsTest() : CFamilyModelTest(17) {}

    // A ball entered in the model, as the host placed it.
    CPart* AddBall(CPart& host)
    {
        auto ball = std::make_unique<CTestBall>(m_model.get());
        // Asked before placing, because a full host has no seat to give. A refused ball is
        // destroyed here with its unique_ptr, and the caller gets null.
        if (!host.Accepts(ball.get()))
            return nullptr;
        host.PlaceCompanion(ball.get());
        // The unique_ptr lets go before AddToModel so that the ball is not destroyed on return.
        // The pointer handed back is for looking only, and is dead once the ball is deleted from
        // the model.
        CPart* added = ball.release();
        added->AddToModel(m_model.get());
        return added;
    }
    CPart* Find(int index)
    {
        // Returns the first match in list order, so the answer is clear only while the model holds
        // one part of that index.
        for (const auto& part : m_model->GetParts())
            if (part->GetCatalogueIndex() == index)
                return part.get();
        return nullptr;
    }
    static double SeatAngle(CPart& ball)
    {
        float m[16];
        ball.GetMatrix(m);
        // Measured about the world z axis from the ball's translation, so it names a seat only
        // while the host's axis lies there. The result runs from -180 to 180, which is why callers
        // compare through std::remainder with 360.
        return std::atan2(m[13], m[12]) * 180 / M_PI;
    }
};

TEST_F(RodPartsTest, GrubScrewsGoIntoTheirTappedHoles)
{
    struct Case
    {
        int index;
        size_t holes;
        // Indices of the holes that must come with a grub screw; all others must be empty. When
        // the list is empty, screwIndex is never read.
        std::vector<int> screwed;
        int screwIndex;
    } cases[] = {{292, 3, {2}, kFreeGrubScrew},
                 {293, 3, {2}, kSmallGrubScrew},
                 {294, 1, {}, 0},
                 {295, 1, {}, 0},
                 {302, 11, {2, 5, 8}, kFreeGrubScrew},
                 {303, 8, {1, 3}, kFreeGrubScrew},
                 {304, 8, {2, 5}, kFreeGrubScrew},
                 {305, 8, {2, 5}, kFreeGrubScrew},
                 {306, 4, {3}, kFreeGrubScrew},
                 {307, 5, {2}, kFreeGrubScrew},
                 {511, 6, {3, 4}, kFreeGrubScrew},
                 {519, 5, {4}, kFreeGrubScrew},
                 {kFlange, 5, {}, 0},
                 {kSocketCoupling, 5, {}, 0},
                 {437, 1, {}, 0},
                 {539, 1, {}, 0},
                 {360, 1, {}, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        const size_t before = m_model->GetPartCount();
        CPart* part = Add(c.index);
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->GetHoles().size(), c.holes);
        // Each grub screw counts as a part of its own: adding 302 with three screws raises the
        // count by 4. The model keeps the parts of earlier rows, hence the comparison with before.
        EXPECT_EQ(m_model->GetPartCount(), before + 1 + c.screwed.size());
        for (size_t i = 0; i < c.holes; ++i)
        {
            CHole* hole = part->GetHole(int(i));
            const bool screwed = std::find(c.screwed.begin(), c.screwed.end(), int(i)) != c.screwed.end();
            ASSERT_EQ(hole->GetOccupant() != nullptr, screwed) << "hole " << i;
            if (screwed)
            {
                EXPECT_EQ(hole->GetKind(), 1) << "hole " << i;
                EXPECT_EQ(hole->GetOccupant()->GetCatalogueIndex(), c.screwIndex);
            }
        }
    }
}

TEST_F(RodPartsTest, HoleLayouts)
{
    struct Case
    {
        int index;
        int hole;
        // The position is the middle of the hole, not its mouth. Hole 5 of 302 is at x 0.1345 with
        // thickness 0.106, so it runs from 0.0815 to 0.1875. The end holes are very thin and lie
        // just inside the faces: 0.812495 + 0.000005 = 0.8125.
        CTriplet position;
        CTriplet orientation;
        int kind;
        double thickness;
    } cases[] = {
        {302, 0, {0, 0, 0.000005}, {0, 0, 0}, 0, 0.00001},
        {302, 1, {0, 0, 0.812495}, {180, 0, 0}, 0, 0.00001},
        {302, 3, {0, 0, 0.65625}, {0, -90, 0}, 0, 0.375},
        {302, 5, {0.1345, 0, 0.40625}, {0, -90, 0}, 1, 0.106},
        {302, 7, {-0.1345, 0, 0.40625}, {-180, -270, 0}, 1, 0.106},
        {304, 1, {0, 0, 0.812495}, {180, 0, 0}, 1, 0.00001},
        {306, 1, {0, 0, 0.39062}, {180, 0, 0}, 1, 0.00001},
        {303, 6, {0, 0.10546875, 0.7890625}, {90, 0, 0}, 1, 0.1640625},
        {293, 1, {0, 0.1110625, 0.09375}, {90, 0, 0}, 1, 0.059125},
        {511, 1, {0, -0.1345, 0.5}, {90, -180, 0}, 1, 0.106},
        {511, 3, {0, 0.1345, 0.5}, {-270, -360, 0}, 1, 0.106},
        {kSocketCoupling, 1, {0.25, 0, 0.28125}, {0, -90, 0}, 1, 0.125},
        {kFlange, 2, {0.35355339059327373, 0.35355339059327373, 0}, {0, 0, 135}, 0, 0.048},
        {539, 0, {0, 0, 0.0390625}, {0, 0, 0}, 2, 0.171875},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index) + " hole " + std::to_string(c.hole));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        CHole* hole = part->GetHole(c.hole);
        // x and y get a tiny tolerance because some come from trigonometry: the flange's hole 2 is
        // at radius 0.5 and 45 degrees, 0.5 * cos 45 = 0.35355. The z values are compared as plain
        // doubles.
        EXPECT_NEAR(hole->GetPosition().x, c.position.x, 1e-15);
        EXPECT_NEAR(hole->GetPosition().y, c.position.y, 1e-15);
        EXPECT_DOUBLE_EQ(hole->GetPosition().z, c.position.z);
        // Angles must match as stored, not merely as rotations: -270 and 90 turn a hole the same
        // way, yet one would fail against the other.
        EXPECT_EQ(hole->GetOrientation().x, c.orientation.x);
        EXPECT_EQ(hole->GetOrientation().y, c.orientation.y);
        EXPECT_EQ(hole->GetOrientation().z, c.orientation.z);
        EXPECT_EQ(hole->GetKind(), c.kind);
        EXPECT_DOUBLE_EQ(hole->GetThickness(), c.thickness);
    }
}

TEST_F(RodPartsTest, ThreadedBossGoesOnABoltNotOnAnAxleRod)
{
    ScrewInStrip(kAxleRod);
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 306));
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 151);
    // The strip and the rod alone: the refused boss has left nothing behind in the model.
    EXPECT_EQ(m_model->GetPartCount(), 2u);

    // The long boss goes on the rod through its plain bottom end.
    ASSERT_TRUE(m_model->AddPart(m_view.get(), 307));
    CPart* boss = Find(307);
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(boss->GetHole(0)->GetOccupant(), nullptr);
    // Hole 0 is taken and hole 1 free, which shows the end by which the boss went on. The rod is
    // still the one that refused 306 above.
    EXPECT_EQ(boss->GetHole(1)->GetOccupant(), nullptr);

    CScrew* bolt = ScrewInStrip(kLongBolt);
    ASSERT_TRUE(m_model->AddPart(m_view.get(), 306));
    // Still the one message from the earlier refusal, so the bolt took the boss without another.
    EXPECT_EQ(m_services.messages.m_shown.size(), 1u);
    CPart* threaded = Find(306);
    ASSERT_NE(threaded, nullptr);
    // Checks for this bolt in particular, since the axle rod from the first half is still in the
    // model and would also make a non-null occupant.
    EXPECT_EQ(threaded->GetHole(0)->GetOccupant(), static_cast<CPart*>(bolt));
}

TEST_F(RodPartsTest, CollarsTurnAtRandomButHandrailCouplingAndClutchDoNot)
{
    struct Case
    {
        int index;
        bool turns;
    } cases[] = {{292, true},  {302, true},  {kSocketCoupling, true},
                 {511, false}, {539, false}, {kFlange, false}};
    for (const Case& c : cases)
    {
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        std::vector<float> angles;
        // One sample cannot tell a random turn from a fixed one. If the turn were uniform over 360
        // whole degrees, four equal samples would come up once in 360 * 360 * 360 = 46,656,000
        // runs.
        for (int i = 0; i < 4; ++i)
        {
            CMatrixStack stack;
            part->ApplyRandomSpin(stack);
            const auto& m = stack.Top();
            // Only about z, by a whole degree.
            EXPECT_FLOAT_EQ(m[10], 1.0f);
            EXPECT_FLOAT_EQ(m[14], 0.0f);
            const double degrees = std::atan2(m[1], m[0]) * 180 / M_PI;
            EXPECT_NEAR(degrees, std::round(degrees), 1e-3);
            angles.push_back(float(degrees));
        }
        const bool allSame =
            std::all_of(angles.begin(), angles.end(), [&](float a) { return a == angles[0]; });
        // A part that does not turn need only give the same angle each time; the angle itself is
        // not required to be zero.
        EXPECT_EQ(!allSame, c.turns) << c.index;
    }
}

TEST_F(RodPartsTest, FlangeSeatsBallsInTurnAndRefillsAFreedSeat)
{
    CPart* flange = Add(kFlange);
    ASSERT_NE(flange, nullptr);
    std::vector<CPart*> balls;
    for (int n = 0; n < 21; ++n)
    {
        CPart* ball = AddBall(*flange);
        ASSERT_NE(ball, nullptr) << n;
        // 21 seats share the circle, 360 / 21 = 17.142857 degrees apart. For n = 20 the expected
        // angle is 342.857 but SeatAngle gives -17.143; the difference of -360 wraps to 0.
        EXPECT_NEAR(std::remainder(SeatAngle(*ball) - 17.142857142857142 * n, 360.0), 0, 1e-3) << n;
        float m[16];
        ball->GetMatrix(m);
        EXPECT_NEAR(std::hypot(m[12], m[13]), 1.27, 1e-6);
        EXPECT_FLOAT_EQ(m[14], float((0.375 - 0.048) / 2));
        balls.push_back(ball);
    }
    // Full: the next ball is refused rather than dropped at the origin.
    CTestBall spare(nullptr);
    // The spare is only offered, never placed or added, so it can do without a model.
    EXPECT_EQ(flange->Accepts(&spare), 0);
    // The seat freed first is filled first.
    balls[5]->Delete(m_view.get(), m_model.get());
    // With all other seats taken, the only place left is seat 5, at 5 * 17.142857 = 85.714
    // degrees. balls[5] dangles after the Delete and must not be used again.
    CPart* refill = AddBall(*flange);
    ASSERT_NE(refill, nullptr);
    EXPECT_NEAR(std::remainder(SeatAngle(*refill) - 17.142857142857142 * 5, 360.0), 0, 1e-3);
    // Nothing but a ball.
    std::unique_ptr<CPart> washer = m_model->CreatePart(243, true);
    EXPECT_EQ(flange->Accepts(washer.get()), 0);
}

TEST_F(RodPartsTest, SocketCouplingSeatsMinusZFirstThenPlusZ)
{
    CPart* coupling = Add(kSocketCoupling);
    ASSERT_NE(coupling, nullptr);
    // The order of the two values is part of the check: the first ball must go to the negative
    // side and the second to the positive one.
    for (const float z : {-0.328125f, 0.328125f})
    {
        CPart* ball = AddBall(*coupling);
        ASSERT_NE(ball, nullptr);
        float m[16];
        ball->GetMatrix(m);
        EXPECT_FLOAT_EQ(m[14], z);
    }
    CTestBall third(nullptr);
    EXPECT_EQ(coupling->Accepts(&third), 0);
}

TEST_F(RodPartsTest, ColletNutMountsOnThePlasticSprocketOnly)
{
    CTestSprocket sprocket(m_model.get());
    float moved[16];
    SetIdentityF(moved);
    // Moves the sprocket off the origin, so that the nut's x of 1 below can only have come from
    // the sprocket's own placement.
    moved[12] = 1.0f;
    sprocket.SetMatrix(moved);
    CPart* nut = Add(360);
    ASSERT_NE(nut, nullptr);
    CPart* strip = Add(kStrip);
    // Tried before the real mount, so a refused host must also leave the nut free to mount
    // afterwards.
    EXPECT_EQ(nut->MountOn(strip), 0);
    ASSERT_EQ(nut->MountOn(&sprocket), 1);
    float m[16];
    nut->GetMatrix(m);
    EXPECT_FLOAT_EQ(m[12], 1.0f);
    EXPECT_FLOAT_EQ(m[14], 0.32639f);
    EXPECT_TRUE(sprocket.IsLinked(nut));
    // The link runs one way: the sprocket knows the nut, but the nut does not list the sprocket.
    EXPECT_FALSE(nut->IsLinked(&sprocket));
    // The sprocket is a local and is destroyed when the test ends, while the nut stays in the
    // model until the fixture goes. The link is therefore undone while both still exist.
    sprocket.Unlink(nut, 0);
}

class RodPartsDrawTest : public CFaceOnDrawingTest
{
};

TEST_F(RodPartsDrawTest, ClearCollarShowsFacesOnlyInTheNormalPass)
{
    m_part = m_model->CreatePart(295, false);
    ASSERT_NE(m_part, nullptr);
    EXPECT_EQ(m_part->IsTranslucent(), 1);
    CRenderState& state = m_view->m_state;
    state.m_viewFlags = CRenderState::kModeWhite;
    // A result of 1 goes with a material that has been set, so the GL state is read only after it:
    // white, alpha 0.9 and lighting off.
    ASSERT_EQ(m_part->ApplyMainMaterial(state), 1);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_NEAR(colour[3], 0.9f, 1e-6);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    state.SetPartTransparent(m_part.get(), 1);
    // Same part and same view mode as before; only the transparent mark in the render state
    // differs, so that mark alone turns the answer to 0.
    EXPECT_EQ(m_part->ApplyMainMaterial(state), 0);
}

TEST_F(RodPartsDrawTest, EveryClassPassesTheCatalogueChecks)
{
    // The indices come from the shared family list rather than from the tables above, so the
    // checks follow that list when it changes.
    CheckCatalogueClasses(kRodPartIndices);
}

} // namespace
