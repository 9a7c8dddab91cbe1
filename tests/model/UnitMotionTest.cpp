// A unit moved by its arrows: the part at the pivot hole moves, what is
// fastened to it follows, and a move of most of a model asks first.

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "tests/model/DocumentFixture.h"
#include "tests/support/PartFrames.h"
#include "tests/support/TestParts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{

class UnitMotionTest : public CJoinTest
{
protected:
    // A strip with a bolt through its first hole and another through its last.
    CTestStrip* BoltedStrip(CTestBolt*& first, CTestBolt*& last)
    {
        auto* strip = Add<CTestStrip>(5);
        first = Add<CTestBolt>(0.5);
        last = Add<CTestBolt>(0.5);
        EXPECT_EQ(strip->GetHole(0)->InsertOccupant(first, 0, 0), 1);
        EXPECT_EQ(strip->GetHole(4)->InsertOccupant(last, 0, 0), 1);
        return strip;
    }
};

TEST_F(UnitMotionTest, MovingAUnitCarriesWhatIsFastenedToItsMaster)
{
    CTestBolt* first = nullptr;
    CTestBolt* last = nullptr;
    CTestStrip* strip = BoltedStrip(first, last);
    CUnit unit(u"Arm");
    unit.AddMaster(strip);
    unit.SetPivot(strip);
    const CFrame stripBefore = FrameOf(strip);
    const CFrame boltBefore = FrameOf(last);

    ASSERT_TRUE(unit.Move(m_view.get(), CUnit::kTranslation, 1.0, 2));
    const CFrame stripAfter = FrameOf(strip);
    const CFrame boltAfter = FrameOf(last);
    // Along the pivot's own z by one inch, the bolts with it.
    const double dz = stripAfter[14] - stripBefore[14];
    EXPECT_NEAR(std::fabs(dz), 1.0, 1e-5);
    EXPECT_NEAR(boltAfter[14] - boltBefore[14], dz, 1e-5);
    EXPECT_NEAR(FrameOf(first)[14] - boltBefore[14], dz, 1e-5);
    EXPECT_TRUE(m_document.m_modified);

    // A named unit turning its own pivot about no hole turns everything with
    // it: the bolt stays where the strip's hole went.
    ASSERT_TRUE(unit.Move(m_view.get(), CUnit::kRotation, 90.0, 2));
    CFrame hole;
    strip->GetHole(4)->GetWorldMatrix(hole.data());
    const CFrame bolt = FrameOf(last);
    EXPECT_NEAR(bolt[12], hole[12], 1e-4);
    EXPECT_NEAR(bolt[13], hole[13], 1e-4);
    EXPECT_GT(std::hypot(bolt[12] - boltAfter[12], bolt[13] - boltAfter[13]), 0.1);
    ASSERT_TRUE(unit.Move(m_view.get(), CUnit::kRotation, -90.0, 2));

    // The view's unnamed unit doing the same turns the pivot alone.
    const CFrame boltBack = FrameOf(last);
    CUnit temporary;
    temporary.AddMaster(strip);
    temporary.SetPivot(strip);
    ASSERT_TRUE(temporary.Move(m_view.get(), CUnit::kRotation, 90.0, 2));
    EXPECT_NEAR(FrameOf(last)[12], boltBack[12], 1e-5);
    EXPECT_NEAR(FrameOf(last)[13], boltBack[13], 1e-5);

    EXPECT_FALSE(unit.Move(m_view.get(), CUnit::kRotation, 10.0, -1));
}

TEST_F(UnitMotionTest, AnUnnamedUnitMovingMostOfTheModelAsksOnce)
{
    // Eleven strips linked to one master, nine others apart: 20 parts, 12 move.
    auto* master = Add<CTestStrip>(3);
    for (int i = 0; i < 11; ++i)
        master->Link(Add<CTestStrip>(3), 0);
    for (int i = 0; i < 8; ++i)
        Add<CTestStrip>(3);
    ASSERT_EQ(m_model->GetPartCount(), 20u);
    CUnit unit;
    unit.AddMaster(master);
    unit.SetPivot(master);

    m_services.messages.m_answer = MessageAnswer::cancel;
    EXPECT_FALSE(unit.Move(m_view.get(), CUnit::kTranslation, 0.5, 0));
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 180);

    m_services.messages.m_answer = MessageAnswer::ok;
    EXPECT_TRUE(unit.Move(m_view.get(), CUnit::kTranslation, 0.5, 0));
    EXPECT_TRUE(unit.Move(m_view.get(), CUnit::kTranslation, 0.5, 0));
    EXPECT_EQ(m_services.messages.m_shown.size(), 2u) << "asked once more, then settled";
}

// The numeric pad's + and - step the view's current unit by the step
// settings: each row's step is undone by the opposite Move, which shows both
// the kind and the signed amount of the motion.
TEST_F(UnitMotionTest, PadKeysStepTheCurrentUnitByTheStepSettings)
{
    struct SCase
    {
        int32_t handleMode;
        uint32_t key;
        uint32_t flags;
        const char16_t* setting;
        const char16_t* value;
        int kind;
        double amount;
        int axis;
    };
    const SCase cases[] = {
        {4, 0x6B, 0, nullptr, nullptr, CUnit::kTranslation, 0.0625, 2},
        {4, 0x6D, CModel::kKeyShift, nullptr, nullptr, CUnit::kTranslation, -0.015625, 2},
        {2, 0x6B, 0, u"BigLinearStep", u"0.25", CUnit::kTranslation, 0.25, 0},
        {3, 0x6D, 0, u"BigLinearStep", u" 0.5", CUnit::kTranslation, -0.5, 1},
        {7, 0x6B, 0, nullptr, nullptr, CUnit::kRotation, -10.0, 2},
        {5, 0x6D, CModel::kKeyShift, nullptr, nullptr, CUnit::kRotation, 1.0, 0},
        {6, 0x6D, 0, u"BigAngularStep", u"45", CUnit::kRotation, 45.0, 1},
        {7, 0x6B, CModel::kKeyShift, u"SmallAngularStep", u"2.5", CUnit::kRotation, -2.5, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.handleMode << " key " << c.key << " flags " << c.flags);
        m_services.profile.DeleteSection(u"Settings");
        if (c.setting)
            m_services.profile.SetString(u"Settings", c.setting, c.value);
        auto* strip = Add<CTestStrip>(5);
        CUnit unit;
        unit.AddMaster(strip);
        unit.SetPivot(strip);
        m_view->SetCurrentUnit(&unit);
        m_view->GetRenderState().m_handleMode = c.handleMode;
        m_document.m_undoSteps.clear();
        const CFrame before = FrameOf(strip);

        // Through the model's key handling: the unit goes first.
        ASSERT_TRUE(m_model->OnKeyDown(c.key, 1, c.flags, m_view.get()));
        EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{256});
        const CFrame moved = FrameOf(strip);
        EXPECT_NE(moved, before);

        ASSERT_TRUE(unit.Move(m_view.get(), c.kind, -c.amount, c.axis));
        const CFrame back = FrameOf(strip);
        for (size_t i = 0; i < back.size(); ++i)
            EXPECT_NEAR(back[i], before[i], 1e-5) << "element " << i;
        m_view->SetCurrentUnit(nullptr);
    }
}

TEST_F(UnitMotionTest, OtherKeysAndModesLeaveTheUnitAlone)
{
    struct SCase
    {
        int32_t handleMode;
        uint32_t key;
    };
    // No handle grabbed (1, or the negative of a missed press), a mode past
    // the six handles, and the main keyboard's plus and minus.
    const SCase cases[] = {{1, 0x6B}, {-4, 0x6B}, {0, 0x6D}, {8, 0x6B}, {4, 0xBB}, {4, 0xBD}, {7, 0x41}};
    auto* strip = Add<CTestStrip>(5);
    CUnit unit;
    unit.AddMaster(strip);
    unit.SetPivot(strip);
    const CFrame before = FrameOf(strip);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.handleMode << " key " << c.key);
        m_view->GetRenderState().m_handleMode = c.handleMode;
        EXPECT_FALSE(unit.OnKey(c.key, 0, m_view.get()));
        EXPECT_TRUE(m_document.m_undoSteps.empty());
        EXPECT_EQ(FrameOf(strip), before);
    }
    EXPECT_FALSE(unit.OnKey(0x6B, 0, nullptr));
}

class UnitKeyDocumentTest : public DocumentTestBase
{
protected:
    CFakeHost m_host;
};

// A key that moves nothing leaves no step behind for Undo to waste itself on.
TEST_F(UnitKeyDocumentTest, OnlyAKeyThatMovesLeavesAnUndoStep)
{
    CTolvaneDoc document(&m_host);
    ASSERT_TRUE(document.OnNewDocument());
    CDocView view(document);
    view.GetRenderState().m_handleMode = 4;

    CUnit empty;
    view.SetCurrentUnit(&empty);
    EXPECT_TRUE(document.GetModel()->OnKeyDown(0x6B, 1, 0, &view));
    EXPECT_FALSE(document.CanUndo());

    CPart* part = AddTestPart(*document.GetModel(), 0);
    CUnit unit;
    unit.AddMaster(part);
    unit.SetPivot(part);
    view.SetCurrentUnit(&unit);
    const CFrame before = FrameOf(part);
    EXPECT_TRUE(document.GetModel()->OnKeyDown(0x6D, 1, 0, &view));
    EXPECT_NE(FrameOf(part), before);
    EXPECT_TRUE(document.CanUndo());
    view.SetCurrentUnit(nullptr);
}

} // namespace
