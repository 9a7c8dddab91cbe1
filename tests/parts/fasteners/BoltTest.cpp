// Bolts, set and grub screws: their catalogue answers, the slotted head,
// what a selected bolt takes, what goes with a deleted bolt, and how a bolt
// looks offscreen.

#include "parts/fasteners/Bolt.h"
#include "generated/PartIndices.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "parts/RegisterAllParts.h"
#include "parts/fasteners/C069a.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"

namespace
{

// A model with a joining view; the real families are registered.
class BoltTest : public CFamilyModelTest
{
protected:
    BoltTest() : CFamilyModelTest(5) {}

    // Both a failed Add and a part that is not a CScrew come back as null, so a caller has to
    // assert the pointer before it uses it.
    CScrew* AddScrew(int index) { return dynamic_cast<CScrew*>(Add(index)); }
};

// A part with a tri-axle bore.
class CTriAxleBored : public CUnbendablePart
{
public:
    // Bolts refuse this bore kind, while 0 and 1 are accepted. Overriding this one answer is
    // enough to stand in for such a part in the Accepts test.
    int GetBoreKind() override { return 2; }
};

constexpr int kStrip = 0; // 12 1/2 inch strip
constexpr int kNut = PartIndex::C037a;
constexpr int kHexNut = PartIndex::C037c;
constexpr int kWasher = 243;
constexpr int kBolt = PartIndex::C037b;
constexpr int kLongBolt = PartIndex::C111; // 3/4 inch

// Each class is made twice, with the standalone flag off and on, and both must give the same
// answers. A new bolt class needs a row here, an entry in the registration test's names and one in
// the drawing test's indices.
TEST_F(BoltTest, CatalogueClassesAnswerTheirSizes)
{
    struct Row
    {
        int index;
        const char* name;
        // usable differs from length in one row, C231, whose usable length of 0.109375 goes beyond
        // its 0.078125 length. KeyBoltReachesHolesBeyondItsThread relies on that difference.
        double length, usable, head, radius, slot, weight;
        // The turns come to 32 for each inch of length, with the fraction dropped. C111 gives 0.75
        // * 32 = 24, and C545 gives 0.515625 * 32 = 16.5, which becomes 16.
        int turns;
    };
    // Lengths of the grub screws and the pivot bolt are measured over all;
    // turns are whole (7.0 for 37b, 2.5 for 69c gives 2).
    const Row rows[] = {
        {239, "C037b", 0.21875, 0.21875, 0.09375, 0.109375, 0.0390625, 0.8790035587188612, 7},
        {449, "C111", 0.75, 0.75, 0.09375, 0.109375, 0.0390625, 3.0, 24},
        {451, "C111a", 0.5, 0.5, 0.09375, 0.109375, 0.0390625, 0.6666666666666666, 16},
        {453, "C111b", 0.3125, 0.3125, 0.09375, 0.109375, 0.0390625, 1.25, 10},
        {454, "C111c", 0.375, 0.375, 0.09375, 0.109375, 0.0390625, 1.0, 12},
        {456, "C111d", 1.125, 1.125, 0.09375, 0.109375, 0.0390625, 1.3, 36},
        {458, "C111e", 1.25, 1.25, 0.09375, 0.109375, 0.0390625, 5.0, 40},
        {460, "C111f", 1.5, 1.5, 0.09375, 0.109375, 0.0390625, 6.0, 48},
        {461, "C111g", 2.0, 2.0, 0.09375, 0.109375, 0.0390625, 8.0, 64},
        {462, "C111h", 1.0, 1.0, 0.09375, 0.109375, 0.0390625, 4.0, 32},
        {309, "C069", 0.15625, 0.15625, 0.09375, 0.09375, 0.0390625, 0.6666666666666666, 5},
        {310, "C069a", 0.125, 0.125, 0.03125, 0.0625, 0.0390625, 0.25, 4},
        {311, "C069b", 0.1875, 0.1875, 0.03125, 0.0625, 0.0390625, 0.3, 6},
        {312, "C069c", 0.078125, 0.078125, 0.03125, 0.0625, 0.0390625, 0.2, 2},
        {520, "C140z", 0.140625, 0.140625, 0.0703125, 0.09375, 0.0390625, 0.5, 4},
        {749, "C231", 0.078125, 0.109375, 0.078125, 0.09375, 0.03125, 0.25, 2},
        {911, "C543", 0.375, 0.375, 0.09375, 0.109375, 0.0, 1.0, 12},
        {912, "C544", 0.375, 0.375, 0.09375, 0.171875, 0.0, 1.0, 12},
        {913, "C545", 0.515625, 0.515625, 0.109375, 0.109375, 0.0546875, 1.5, 16},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        for (bool standalone : {false, true})
        {
            // The test owns the part through the returned pointer, so it is gone at the end of
            // each pass and the next class starts without it.
            std::unique_ptr<CPart> part = m_model->CreatePart(row.index, standalone);
            auto* bolt = dynamic_cast<CBolt*>(part.get());
            // The checks below dereference the cast pointer, so this has to be a fatal assertion.
            // It also proves that the set and grub screws are CBolts.
            ASSERT_NE(bolt, nullptr);
            EXPECT_STREQ(bolt->GetRuntimeClass()->m_className, row.name);
            EXPECT_EQ(bolt->GetCatalogueIndex(), row.index);
            EXPECT_DOUBLE_EQ(bolt->GetLength(), row.length);
            EXPECT_DOUBLE_EQ(bolt->GetUsableLength(), row.usable);
            EXPECT_DOUBLE_EQ(bolt->GetHeadHeight(), row.head);
            EXPECT_DOUBLE_EQ(bolt->GetHeadRadius(), row.radius);
            EXPECT_DOUBLE_EQ(bolt->GetHeadSlotDepth(), row.slot);
            EXPECT_DOUBLE_EQ(bolt->GetWeight(), row.weight);
            EXPECT_EQ(CBolt::ThreadTurns(bolt->GetLength()), row.turns);
            EXPECT_TRUE(bolt->GetHoles().empty());
            // The bound is the hypotenuse of the head's diameter and the whole height. For C037b
            // that is hypot(0.21875, 0.3125), about 0.38145, the figure the next test expects to
            // the last bit.
            EXPECT_DOUBLE_EQ(bolt->GetBoundingRadius(), std::hypot(2 * row.radius, row.head + row.length));
        }
    }
    // The shoulder bolt's thread starts under shoulder and neck.
    EXPECT_EQ(CBolt::ThreadTurns(0.140625 - 0.0703125), 2);
}

TEST_F(BoltTest, DefaultBoltBoundsAndFrame)
{
    CScrew* bolt = AddScrew(kBolt);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->GetBoundingRadius(), 0.3814548629916782);
    EXPECT_EQ(m_model->GetBoltType(), 0);
    // The move and rotate frame lies halfway along head and shank together.
    CMatrixStack stack;
    bolt->ApplyExtraTransform(stack);
    float m[16];
    stack.Get(m);
    // The head runs from z = -0.09375 to 0 and the shank from 0 to 0.21875, so the middle is
    // (0.21875 - 0.09375) / 2 = 0.0625. Elements 12 to 14 of the matrix hold the translation.
    EXPECT_FLOAT_EQ(m[14], 0.0625f);
    EXPECT_FLOAT_EQ(m[12], 0.0f);
    EXPECT_FLOAT_EQ(m[13], 0.0f);
}

// The rim is stepped every 20 degrees from 0 to 360, which gives 19 points with the closing one.
// The slot's four corners at 80, 100, 260 and 280 degrees are doubled, once at the face and once
// at the slot's bottom, and that makes 23.
TEST_F(BoltTest, SlottedHeadWalksTwentyThreePoints)
{
    const double r = 0.109375, h = 0.09375, s = 0.0390625;
    CBolt::SSlottedHead head;
    CBolt::BuildSlottedHead(r, h, s, head);
    ASSERT_EQ(head.top.size(), 23u);
    ASSERT_EQ(head.base.size(), 23u);
    ASSERT_EQ(head.normals.size(), 23u);
    const double degree = std::numbers::pi / 180;
    // Point k's angle and whether it lies on the slot's bottom.
    const int angles[23] = {0,   20,  40,  60,  80,  80,  100, 100, 120, 140, 160, 180,
                            200, 220, 240, 260, 260, 280, 280, 300, 320, 340, 360};
    for (int k = 0; k < 23; ++k)
    {
        SCOPED_TRACE("point " + std::to_string(k));
        // Walking round, the outline drops into the slot from point 4 to 5 at 80 degrees, crosses
        // its bottom to 6 and climbs to 7 at 100 degrees. Points 15 to 18 do the same on the other
        // side. Swapping the two points of a pair would make the wall cross itself.
        const bool inSlot = k == 5 || k == 6 || k == 16 || k == 17;
        const double a = angles[k] * degree;
        EXPECT_NEAR(head.top[size_t(k)][0], r * std::cos(a), 1e-12);
        EXPECT_NEAR(head.top[size_t(k)][1], r * std::sin(a), 1e-12);
        // The underside is at z = 0 and the head goes towards negative z, so the face is at -h.
        // The slot's bottom is s higher: 0.0390625 - 0.09375 = -0.0546875.
        EXPECT_DOUBLE_EQ(head.top[size_t(k)][2], inSlot ? s - h : -h);
        EXPECT_EQ(head.base[size_t(k)][2], 0.0);
        EXPECT_NEAR(head.normals[size_t(k)][0], std::cos(a), 1e-12);
    }
    // A grub screw's slot is deeper than its head: its bottom lies beyond the underside.
    CBolt::BuildSlottedHead(0.0625, 0.03125, 0.0390625, head);
    // The same struct is filled a second time, so a count of 23 also shows that building replaces
    // the earlier points and does not add to them.
    ASSERT_EQ(head.top.size(), 23u);
    EXPECT_DOUBLE_EQ(head.top[5][2], 0.0078125);
}

TEST_F(BoltTest, SelectedBoltTakesPlainAndNutBoresOnly)
{
    CScrew* bolt = AddScrew(kBolt);
    ASSERT_NE(bolt, nullptr);
    CTriAxleBored triAxle;
    std::unique_ptr<CPart> nut = m_model->CreatePart(kNut, true);
    std::unique_ptr<CPart> washer = m_model->CreatePart(kWasher, true);
    std::unique_ptr<CPart> strip = m_model->CreatePart(kStrip, true);
    std::unique_ptr<CPart> otherBolt = m_model->CreatePart(kLongBolt, true);
    ASSERT_TRUE(nut && washer && strip && otherBolt);
    struct Case
    {
        CPart* part;
        int bore;
        int accepted;
    } cases[] = {{nut.get(), 1, 1},
                 {washer.get(), 0, 1},
                 {strip.get(), 0, 1},
                 {&triAxle, 2, 0},
                 {otherBolt.get(), 4, 0}};
    for (const Case& c : cases)
    {
        // The bore kind is checked first, so that a changed bore can be told from a changed rule
        // in Accepts when the next line fails.
        EXPECT_EQ(c.part->GetBoreKind(), c.bore);
        EXPECT_EQ(bolt->Accepts(c.part), c.accepted) << "bore kind " << c.bore;
    }
    EXPECT_EQ(bolt->Accepts(nullptr), 0);
}

TEST_F(BoltTest, AddNutFollowsTheLastNutMadeAndAddWasherAddsWasher38)
{
    CPart* strip = Add(kStrip);
    CScrew* bolt = AddScrew(kLongBolt);
    ASSERT_TRUE(strip && bolt);
    ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    bolt->Select(m_view.get(), 1);

    struct Step
    {
        // The nut kind persists in the model from one step to the next. It starts as kNut, turns
        // to kHexNut when one is made, stays so through the third step where nothing is made, and
        // goes back with the fourth.
        int made; // the nut made before the command, -1 none
        int added;
    } steps[] = {{-1, kNut}, {kHexNut, kHexNut}, {-1, kHexNut}, {kNut, kNut}};
    for (const Step& step : steps)
    {
        if (step.made >= 0)
        {
            // The returned nut is destroyed at the end of this statement, and what carries over to
            // AddNut is the kind the model noted. The flag must be false, because a probe does not
            // change that kind.
            ASSERT_NE(m_model->CreatePart(step.made, false), nullptr);
        }
        ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1) << step.made;
        // New parts go to the front of the list, so the front one is the nut that AddNut has just
        // made.
        EXPECT_EQ(m_model->GetParts().front()->GetCatalogueIndex(), step.added) << step.made;
    }
    ASSERT_EQ(bolt->AddWasher(m_view.get(), m_model.get()), 1);
    EXPECT_EQ(m_model->GetParts().front()->GetCatalogueIndex(), kWasher);
    // The bolt now runs through the strip's hole, four nuts and one washer, which makes six.
    EXPECT_EQ(bolt->GetThroughHoles().size(), 6u);
}

TEST_F(BoltTest, DeletingABoltTakesItsNutsAndLeavesItsWasher)
{
    // Deleted alone, and together with one of its nuts in the same selection.
    for (bool nutSelectedToo : {false, true})
    {
        SCOPED_TRACE(nutSelectedToo ? "bolt and nut selected" : "bolt selected");
        // The front part is fetched again on every turn, because deleting a bolt can take nuts
        // with it, and an iterator or a count taken beforehand would be out of date.
        while (m_model->GetPartCount() != 0)
            m_model->GetParts().front()->Delete(m_view.get(), m_model.get());
        CPart* strip = Add(kStrip);
        CScrew* bolt = AddScrew(kLongBolt);
        ASSERT_TRUE(strip && bolt);
        ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
        bolt->Select(m_view.get(), 1);
        ASSERT_NE(m_model->CreatePart(kNut, true), nullptr);
        ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
        CPart* firstNut = m_model->GetParts().front().get();
        ASSERT_EQ(bolt->AddWasher(m_view.get(), m_model.get()), 1);
        CPart* washer = m_model->GetParts().front().get();
        ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
        // The list is newest first: second nut, washer, first nut, bolt, strip. The washer sits
        // between the nuts, so the bolt has to find nuts on both sides of a part that stays.
        ASSERT_EQ(IndicesInModel(), (std::vector<int>{kNut, kWasher, kNut, kLongBolt, kStrip}));
        ASSERT_EQ(bolt->GetThroughHoles().size(), 4u);

        // The selection is cleared first, so that it holds just the bolt, and in the second pass
        // the first nut as well. That nut is then reached twice, by its own selection and through
        // the bolt, and must still be deleted once.
        m_model->Select(m_view.get(), nullptr, 0);
        bolt->Select(m_view.get(), 1);
        if (nutSelectedToo)
            firstNut->Select(m_view.get(), 1);
        ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));

        EXPECT_EQ(IndicesInModel(), (std::vector<int>{kWasher, kStrip}));
        // The strip and the washer outlive the bolt, so their holes have to let go of it. An
        // occupant left in place would point at a deleted part.
        EXPECT_TRUE(strip->GetHole(0)->IsFree());
        EXPECT_TRUE(washer->GetHole(0)->IsFree());
    }
}

TEST_F(BoltTest, GrubScrewCountsAsItsOwnerButKeepsItsOwnColours)
{
    CPart* strip = Add(kStrip);
    ASSERT_NE(strip, nullptr);
    // The automatic grub screw is a free 69a.
    std::unique_ptr<CPart> automatic = strip->CreateGrubScrew(m_model.get());
    ASSERT_NE(automatic, nullptr);
    EXPECT_STREQ(automatic->GetRuntimeClass()->m_className, "C069a");
    EXPECT_EQ(automatic->GetCatalogueIndex(), 310);
    EXPECT_EQ(automatic->GetAttachmentMode(), CPart::kFree);

    // Built with an owner, the screw takes the strip as its master and answers with the strip's
    // index, while its attachment mode marks it as a grub screw.
    C069a owned(m_model.get(), strip);
    EXPECT_EQ(owned.GetCatalogueIndex(), kStrip);
    EXPECT_EQ(owned.GetMaster(), strip);
    EXPECT_EQ(owned.GetAttachmentMode(), CPart::kGrubScrew);
    // The colour has to be looked up under 310 and not through GetCatalogueIndex, which answers
    // with the strip's index at this point.
    EXPECT_EQ(owned.GetColour(), m_model->GetPartColour(310));
    EXPECT_EQ(automatic->GetColour(), m_model->GetPartColour(310));
    ASSERT_NE(m_model->GetPartColour(310), m_model->GetPartColour(kStrip))
        << "the colours must differ for the check above to mean anything";
    // Freed again, it is a 69a once more.
    owned.SetAttachmentMode(CPart::kFree);
    EXPECT_EQ(owned.GetCatalogueIndex(), 310);
}

TEST_F(BoltTest, KeyBoltReachesHolesBeyondItsThread)
{
    // A strip whose hole 0 lies on the screws' axis, its near face 0.101
    // inch along it: past the 5/64 inch thread, within the key bolt's neck.
    CPart* strip = Add(kStrip);
    ASSERT_NE(strip, nullptr);
    CHole* hole = strip->GetHole(0);
    const double depth = 0.125;
    float m[16];
    // The shift in x cancels the hole's own position, which puts the hole on the z axis, and the
    // shift in z sets its middle at the chosen depth.
    MakeTranslationMatrix(m, CTriplet(-hole->GetPosition().x, 0, depth));
    strip->SetMatrix(m);
    // These two assertions guard the premise. If the strip's thickness changed so that the near
    // face left the range from 0.078125 to 0.109375, the two screws would no longer be told apart.
    ASSERT_GT(depth - hole->GetThickness() / 2, 0.078125 + 1e-5);
    ASSERT_LT(depth - hole->GetThickness() / 2, 0.109375);

    struct Case
    {
        // The threads are equally long, so the differing answers have to come from the usable
        // length: 0.109375 for 749 reaches the near face, 0.078125 for 312 does not.
        int index;
        int passes;
    } cases[] = {{749, 1}, {312, 0}}; // both 0.078125 long
    for (const Case& c : cases)
    {
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        auto* screw = dynamic_cast<CScrew*>(part.get());
        ASSERT_NE(screw, nullptr);
        EXPECT_EQ(screw->CanPassThrough(hole, 0, nullptr), c.passes) << c.index;
    }
}

TEST_F(BoltTest, RegistrationFillsEveryEntry)
{
    const char* names[] = {"C037b", "C111",  "C111a", "C111b", "C111c", "C111d", "C111e",
                           "C111f", "C111g", "C111h", "C069",  "C069a", "C069b", "C069c",
                           "C140z", "C231",  "C543",  "C544",  "C545"};
    for (const char* name : names)
    {
        const SPartClass* entry = FindPartClassByName(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_NE(entry->create, nullptr) << name;
        // The class pointer is dereferenced on the next line, so it is asserted, while a missing
        // create function is merely reported.
        ASSERT_NE(entry->cls, nullptr) << name;
        EXPECT_STREQ(entry->cls->m_className, name);
    }
    // Registering again is harmless.
    RegisterBoltsNutsWashers();
    EXPECT_NE(FindPartClassByName("C037b")->create, nullptr);
}

// ---- offscreen ----

class BoltDrawTest : public GLTest
{
protected:
    // The context, the services and the part classes have to be in place before the model, and the
    // model before the view that is built on it.
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    // The view goes before the model it was given, and both go while the services and the GL
    // context still stand.
    void TearDown() override
    {
        m_view.reset();
        m_model.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    // The part seen along its axis from +z (the shank's side) or from -z
    // (the head's side), half an inch across the window, flat colours, with
    // back faces culled as the view culls them.
    void Draw(CPart& part, bool fromHead)
    {
        CRenderState& state = m_view->GetRenderState();
        // Just the render mode bits are replaced, and the other view flags keep their values.
        state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | CRenderState::kModeFlat;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.25, 0.25, -0.25, 0.25, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Half a turn about y maps (x, y, z) to (-x, y, -z), which brings the head, at negative z,
        // towards the eye. PixelAt and DepthAt undo the change of sign in x.
        if (fromHead)
            glRotated(180, 0, 1, 0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // This grey has to agree with kBackground, which the pixel checks compare against.
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        part.DrawGeometry(state);
        glFinish();
        // A fatal assertion in a helper leaves the helper alone, so the calling test goes on to
        // its own checks after a GL error.
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // The pixel under model point (x, y) of the last drawing.
    uint32_t PixelAt(double x, double y, bool fromHead) const
    {
        const double wx = fromHead ? -x : x;
        return m_gl->ReadPixel(int((wx + 0.25) / 0.5 * kWidth), int((y + 0.25) / 0.5 * kHeight)) & 0xFFFFFF;
    }
    double DepthAt(double x, double y, bool fromHead) const
    {
        const double wx = fromHead ? -x : x;
        // No depth in the buffer can be -1, so a read that fails cannot pass for a real value.
        float depth = -1;
        glReadPixels(int((wx + 0.25) / 0.5 * kWidth), int((y + 0.25) / 0.5 * kHeight), 1, 1,
                     GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return depth;
    }
    static uint32_t Rgb(CPart& part) { return uint32_t(part.GetColour(true)) & 0xFFFFFF; }

    static constexpr uint32_t kBackground = 0x808080;
    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
};

TEST_F(BoltDrawTest, SlottedAndPlainHeadsShowTheirNearFaceFromBothSides)
{
    struct Case
    {
        int index;
        bool fromHead;
        double x, y, z; // a point on the face nearest the eye
    } cases[] = {
        {kBolt, false, 0.095, 0.0, 0.0},      // underside, beyond the thread
        {kBolt, true, 0.095, 0.0, -0.09375},  // upper face beside the slot
        {kBolt, true, 0.0, 0.09, -0.0546875}, // the slot's bottom
        {912, false, 0.14, 0.0, 0.0},         // the contact stud's wide plain head, underside
        {912, true, 0.14, 0.0, -0.09375},     // and its top
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index) +
                     (c.fromHead ? " from the head" : " from the shank"));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        ASSERT_NE(part, nullptr);
        // A part as grey as the background would make the pixel checks below pass or fail for the
        // wrong reason.
        ASSERT_NE(Rgb(*part), kBackground);
        Draw(*part, c.fromHead);
        EXPECT_EQ(PixelAt(c.x, c.y, c.fromHead), Rgb(*part));
        // The face seen is the near one, not the far one through a culled
        // face: depth 0.5 - z_eye / 4 in this projection.
        const double eyeZ = c.fromHead ? -c.z : c.z;
        // The slot's bottom seen from the head has an eye z of 0.0546875 and so a depth of 0.4863,
        // against 0.4766 for the face beside it. The tolerance of 0.001 is fine enough to keep the
        // two apart.
        EXPECT_NEAR(DepthAt(c.x, c.y, c.fromHead), 0.5 - eyeZ / 4, 1e-3);
        // Round the head: nothing.
        EXPECT_EQ(PixelAt(0.2, 0.2, c.fromHead), kBackground);
        // The widest head drawn here, that of 912, has a radius of 0.171875, so a point 0.2 from
        // the axis is clear of it.
        EXPECT_EQ(PixelAt(-0.2, 0.0, c.fromHead), kBackground);
    }
}

TEST_F(BoltDrawTest, EveryClassPassesTheCatalogueChecks)
{
    // The bolts and screws of the size table come first, then the square, hexagonal and
    // self-locking nuts, then 243 to 246.
    const int indices[] = {239, 449, 451, 453, 454, 456, 458, 460, 461, 462, 309, 310, 311, 312, 520, 749,
                           911, 912, 913, 238, 241, 242, 546, 549, 551, 553, 555, 243, 244, 245, 246};
    CheckCatalogueClasses(indices);
}

} // namespace
