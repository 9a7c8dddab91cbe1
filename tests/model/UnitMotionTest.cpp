// A unit moved by its arrows: the part at the pivot hole moves, what is
// fastened to it follows, and a move of most of a model asks first.

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/Unit.h"
#include "tests/support/TestParts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{

using CFrame = std::array<float, 16>;

CFrame FrameOf(CPart* part)
{
    CFrame m;
    part->GetMatrix(m.data());
    return m;
}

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

    // A named unit turning its own pivot about no hole turns the pivot alone.
    ASSERT_TRUE(unit.Move(m_view.get(), CUnit::kRotation, 90.0, 2));
    EXPECT_NEAR(FrameOf(last)[12], boltAfter[12], 1e-5);
    EXPECT_NEAR(FrameOf(last)[13], boltAfter[13], 1e-5);
    ASSERT_TRUE(unit.Move(m_view.get(), CUnit::kRotation, -90.0, 2));

    // The view's unnamed unit turns everything with it: the bolt stays where
    // the strip's hole went.
    CUnit temporary;
    temporary.AddMaster(strip);
    temporary.SetPivot(strip);
    ASSERT_TRUE(temporary.Move(m_view.get(), CUnit::kRotation, 90.0, 2));
    CFrame hole;
    strip->GetHole(4)->GetWorldMatrix(hole.data());
    const CFrame bolt = FrameOf(last);
    EXPECT_NEAR(bolt[12], hole[12], 1e-4);
    EXPECT_NEAR(bolt[13], hole[13], 1e-4);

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

} // namespace
