/*
 * Checks the numbers behind a bend line: how its angle, direction and offset are normalised, which
 * points it turns, how softening spreads its angle over slave lines, and how commands and stored
 * records change it. Pure geometry uses bends built with a null owner, while softening, sorting
 * and commands need a strip whose CBends array holds the lines. That array is the shared state: a
 * change of line count adds or removes slaves in it, so its contents are read again after such a
 * step. Commands go through the model's current bend, which a test sets with MakeCurrent first.
 */
#include "framework/Bend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/SlaveBend.h"
#include "framework/Triplet.h"
#include "platform/Archive.h"
#include "tests/support/TestBendParts.h"

namespace
{

constexpr double kTol = 1e-5;

class BendTest : public ::testing::Test
{
protected:
    // The strip's lines as (offset, line angle, slave index) in array order.
    struct SLine
    {
        double offset;
        double angle;
        int index;
    };
    // Copies the values out of the array, so a result does not follow later changes; call it again
    // after ChangeLineCount.
    static std::vector<SLine> Lines(const CBends& bends)
    {
        std::vector<SLine> out;
        for (int i = 0; i < bends.GetCount(); ++i)
        {
            const CGeneralBend* line = bends.GetAt(i);
            out.push_back({line->GetOffset(), line->GetLineAngle(), line->GetLineIndex()});
        }
        return out;
    }

    SBendScene m_scene;
};

TEST(BendNormalizeTest, KeepsAngleAndDirectionInRange)
{
    struct SCase
    {
        float angle, direction, offset;
        float angleOut, directionOut, offsetOut;
    };
    // A direction is brought into the range above -90 up to 90 in half turns, and the offset
    // changes sign with each one. 300 loses two half turns and keeps its offset at -60; 630 loses
    // three, so offset 2 becomes -2 at 90. The angle moves by a whole turn, 500 to 140 and -800 to
    // -440, but -450 stays as it is.
    const SCase cases[] = {
        {500, 0, 1, 140, 0, 1},       {-450, 0, 1, -450, 0, 1}, {0, 90, 1, 0, 90, 1},
        {0, 90.5f, 1, 0, -89.5f, -1}, {0, -90, 1, 0, 90, -1},   {0, 300, 1, 0, -60, 1},
        {-800, 0, 1, -440, 0, 1},     {0, 630, 2, 0, 90, -2},
    };
    for (const SCase& c : cases)
    {
        CBend bend(nullptr);
        bend.SetAngle(c.angle);
        bend.SetDirection(c.direction);
        bend.SetOffset(c.offset);
        bend.Normalize();
        EXPECT_NEAR(bend.GetAngle(), c.angleOut, kTol) << c.angle << " " << c.direction;
        EXPECT_NEAR(bend.GetDirection(), c.directionOut, kTol) << c.angle << " " << c.direction;
        EXPECT_NEAR(bend.GetOffset(), c.offsetOut, kTol) << c.angle << " " << c.direction;
    }
}

TEST(BendConstructionTest, NegativeOffsetTurnsTheNormalAndNormalisesBack)
{
    CBend bend(nullptr, 0, -1, 30, 0);
    EXPECT_NEAR(bend.GetDirection(), 0, kTol);
    EXPECT_NEAR(bend.GetOffset(), -1, kTol);
    EXPECT_NEAR(bend.GetAngle(), 30, kTol);

    // The offset is the distance of the point from the origin, 5 for (3, 4), paired with the given
    // direction of 120.
    CBend fromPoint(nullptr, 3, 4, 120, 10, 0.5, 0);
    // Offset 5 at 120 degrees is the same line as -5 at -60.
    EXPECT_NEAR(fromPoint.GetDirection(), -60, kTol);
    EXPECT_NEAR(fromPoint.GetOffset(), -5, kTol);
    EXPECT_NEAR(fromPoint.GetSpacing(), 0.5, kTol);

    CBend fresh(nullptr);
    EXPECT_EQ(fresh.IsLineDrawn(), 1);
    EXPECT_NEAR(fresh.GetSpacing(), 1.0 / 32, kTol);
}

TEST(BendGeometryTest, FootPointIsCutToExactZero)
{
    // Compared exactly, because the cosine of 90 degrees in floating point is a tiny non-zero
    // number that would otherwise remain in the x of the foot point.
    CBend up(nullptr, 90, 2, 0, 0);
    EXPECT_EQ(up.GetFootX(), 0.0);
    EXPECT_NEAR(up.GetFootY(), 2, kTol);
    CBend diagonal(nullptr, 45, 1, 0, 0);
    EXPECT_NEAR(diagonal.GetFootX(), std::sqrt(0.5), kTol);
}

TEST(BendGeometryTest, OnlyPointsOnTheNormalSideAreTurned)
{
    CBend bend(nullptr, 0, 1, 90, 0);
    struct SCase
    {
        double x, y;
        int bent;
    };
    // The line is x = 1 with its normal along +x, so x decides and y has no influence. The point
    // (1, 0.3) lies on the line itself and counts as bent.
    const SCase cases[] = {{2, 0, 1}, {1, 0.3, 1}, {0.5, 0, 0}, {-3, 5, 0}, {5, -7, 1}};
    for (const SCase& c : cases)
    {
        // A new stack for each point keeps the turn of one case out of the next.
        CMatrixStack stack;
        EXPECT_EQ(bend.TransformPoint(CTriplet(c.x, c.y, 0), stack), c.bent) << c.x << "," << c.y;
    }
    // Turned by 90 about the line x = 1 (axis -y): (2, 0, 0) goes to (1, 0, 1).
    CMatrixStack stack;
    bend.TransformPoint(CTriplet(2, 0, 0), stack);
    float m[16];
    stack.Get(m);
    // The matrix is stored by columns. The point has y and z of zero, so the first column times 2
    // plus the translation gives its new place.
    const float x = m[0] * 2 + m[12];
    const float z = m[2] * 2 + m[14];
    EXPECT_NEAR(x, 1, kTol);
    EXPECT_NEAR(z, 1, kTol);
}

TEST_F(BendTest, SofteningSpreadsTheAngleOverTheLines)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0, 30);
    CBends& bends = *strip->GetBends();

    // One step up gives two bending lines, but the array holds three: with an even number the bend
    // itself stays in the middle and the two slaves do the work. They stand half a spacing out,
    // 1/32 / 2 = 1/64, and take 30 / 2 = 15 each.
    ASSERT_EQ(bend->ChangeLineCount(1), 1);
    std::vector<SLine> lines = Lines(bends);
    ASSERT_EQ(lines.size(), 3u);
    // The centre line sits between its two lines and bends nothing.
    EXPECT_NEAR(lines[0].offset, -1.0 / 64, kTol);
    EXPECT_NEAR(lines[2].offset, 1.0 / 64, kTol);
    EXPECT_NEAR(lines[0].angle, 15, kTol);
    EXPECT_NEAR(lines[2].angle, 15, kTol);
    CMatrixStack stack;
    // The point x = 1 is past the line at 0 and would be turned by a single 30 degree bend; 0
    // shows that the centre line now leaves it alone.
    EXPECT_EQ(bend->TransformPoint(CTriplet(1, 0, 0), stack), 0);

    // With three bending lines the centre joins in again, so the array keeps its size while the
    // slaves move out to a full spacing and each share falls to 10.
    bend->ChangeLineCount(1);
    lines = Lines(bends);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].offset, -1.0 / 32, kTol);
    EXPECT_NEAR(lines[1].offset, 0, kTol);
    EXPECT_NEAR(lines[2].offset, 1.0 / 32, kTol);
    for (const SLine& line : lines)
        EXPECT_NEAR(line.angle, 10, kTol);

    bend->ChangeLineCount(0);
    bend->ChangeLineCount(0);
    lines = Lines(bends);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].offset, 0, kTol);
    EXPECT_NEAR(lines[0].angle, 30, kTol);
    // One line is the lower limit: a further step down returns 0 and leaves the array as it was.
    EXPECT_EQ(bend->ChangeLineCount(0), 0);
    EXPECT_EQ(bends.GetCount(), 1);
}

TEST_F(BendTest, SlaveLinesKnowTheirBendAndIndex)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0, 40);
    CBend* other = m_scene.AddBend(strip, 1, 40);
    // Three steps up give four bending lines, an even number, so these are four slaves around an
    // idle centre.
    for (int i = 0; i < 3; ++i)
        bend->ChangeLineCount(1);
    CBends& bends = *strip->GetBends();
    int slaves = 0;
    int second = 0;
    for (int i = 0; i < bends.GetCount(); ++i)
    {
        const CGeneralBend* line = bends.GetAt(i);
        if (!line->IsSlave())
            continue;
        ++slaves;
        // Index 0 stands for any line of the bend, which is why each slave answers 1 here.
        EXPECT_EQ(line->IsLineOf(bend, 0), 1);
        EXPECT_EQ(line->IsLineOf(other, 0), 0);
        // The sign of the index is ignored: index 2 matches one slave on either side, hence the
        // total of two below.
        second += line->IsLineOf(bend, 2);
    }
    EXPECT_EQ(slaves, 4);
    EXPECT_EQ(second, 2);
    // Deleting the bend takes its slave lines with it.
    std::unique_ptr<CGeneralBend> removed = bends.Remove(bend);
    // Remove hands the bend over to the caller, so the count is checked after that bend has been
    // destroyed too.
    removed.reset();
    ASSERT_EQ(bends.GetCount(), 1);
    EXPECT_EQ(bends.GetAt(0), other);
}

TEST_F(BendTest, LinesSortByOffsetThenByFootPoint)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* a = m_scene.AddBend(strip, 1, 10);
    CBend* b = m_scene.AddBend(strip, -1, 10);
    CBend* c = m_scene.AddBend(strip, 1, 10);
    CBends& bends = *strip->GetBends();
    EXPECT_EQ(bends.GetAt(0), b);
    // The bends a and c are equal in offset, and the one added first stays in front.
    EXPECT_EQ(bends.GetAt(1), a);
    EXPECT_EQ(bends.GetAt(2), c);

    CBend atX1(nullptr, 0, 1, 0, 0), atX2(nullptr, 0, 2, 0, 0);
    // The result 1 places the first line after the second. For normals along x the larger foot x
    // comes later; for normals along y, below, the order is reversed and the smaller foot y comes
    // later.
    EXPECT_EQ(CompareBendLines(&atX2, &atX1), 1);
    EXPECT_EQ(CompareBendLines(&atX1, &atX2), 0);
    CBend atY1(nullptr, 90, 1, 0, 0), atY2(nullptr, 90, 2, 0, 0);
    EXPECT_EQ(CompareBendLines(&atY1, &atY2), 1);
    EXPECT_EQ(CompareBendLines(&atY2, &atY1), 0);
    EXPECT_THROW(bends.GetAt(3), std::invalid_argument);
}

TEST_F(BendTest, CommandsReachOnlyTheCurrentBend)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0.25, 30);
    // The bend is not current yet, so the command is refused with 0 and its angle stays.
    EXPECT_EQ(bend->RunBendCommand(1, 10, m_scene.m_view.get(), nullptr, nullptr), 0);
    EXPECT_NEAR(bend->GetAngle(), 30, kTol);

    bend->MakeCurrent();
    // A turn beyond half a circle goes the short way.
    EXPECT_EQ(bend->RunBendCommand(1, 200, m_scene.m_view.get(), nullptr, nullptr), 1);
    // A turn of 200 becomes 200 - 360 = -160, and 30 - 160 = -130.
    EXPECT_NEAR(bend->GetAngle(), -130, kTol);
    // With the anchor on the bent side, the other side turns instead.
    CHole* beyond = strip->GetHole(4);
    // The bend is at 0.25 and hole 4 at x = 1, beyond it. Holding that side still reverses the
    // sign of the turn: -130 - 30 = -160. Hole 0, before the bend, gives the usual +30 again.
    EXPECT_EQ(bend->RunBendCommand(1, 30, m_scene.m_view.get(), beyond, nullptr), 1);
    EXPECT_NEAR(bend->GetAngle(), -160, kTol);
    CHole* before = strip->GetHole(0);
    bend->RunBendCommand(1, 30, m_scene.m_view.get(), before, nullptr);
    EXPECT_NEAR(bend->GetAngle(), -130, kTol);

    bend->RunBendCommand(2, 100, m_scene.m_view.get(), nullptr, nullptr);
    EXPECT_NEAR(bend->GetDirection(), 100, kTol); // commands do not normalise
    bend->RunBendCommand(4, 0.5f, m_scene.m_view.get(), nullptr, nullptr);
    // The value is added to the spacing, not stored in its place: 1/32 + 0.5 = 0.53125.
    EXPECT_NEAR(bend->GetSpacing(), 0.53125, kTol);
}

TEST_F(BendTest, RemoveCommandTakesTheBendAndItsLinesOut)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* kept = m_scene.AddBend(strip, -0.5, 20);
    CBend* bend = m_scene.AddBend(strip, 0.5, 30);
    bend->ChangeLineCount(1);
    bend->MakeCurrent();
    m_scene.SetEditBits(0x100);
    EXPECT_EQ(strip->RunBendCommand(8, 0, m_scene.m_view.get(), nullptr), 1);
    CBends& bends = *strip->GetBends();
    ASSERT_EQ(bends.GetCount(), 1);
    EXPECT_EQ(bends.GetAt(0), kept);
    // The model must let go of the removed bend, or its current bend would point to a line that is
    // gone. The view drops back to mode 0x20, where another bend can be picked, and the remaining
    // one has handles for that.
    EXPECT_EQ(m_scene.m_model->GetCurrentBend(), nullptr);
    EXPECT_EQ(m_scene.m_view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, 0x20u);
    EXPECT_TRUE(kept->HasSelectors());
}

TEST_F(BendTest, EditModesNeedASingleFixing)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0, 30);
    struct SCase
    {
        uint32_t bits;
        uint32_t flags;
        float spacing, twist, curvature;
    };
    // Modes come in pairs that step a value up or down. Shift makes a step four times as large,
    // 4/32 against 1/32 and 0.004 against 0.001, and Control cuts it to an eighth, 0.125 against
    // 1.
    const SCase cases[] = {
        {0x50, 0, 1.0f / 32 + 1.0f / 32, 0, 0},
        {0x60, kMouseShiftKey, 1.0f / 32 - 4.0f / 32, 0, 0},
        {0x70, kMouseControlKey, 1.0f / 32, 0.125f, 0},
        {0x80, 0, 1.0f / 32, -1, 0},
        {0x90, 0, 1.0f / 32, 0, 0.001f},
        {0xA0, kMouseShiftKey, 1.0f / 32, 0, -0.004f},
    };
    for (const SCase& c : cases)
    {
        // This bend knows the strip's array as its owner but is never put into it. Each case
        // therefore starts from the default values, and the owner is cleared before the bend
        // leaves scope.
        CBend fresh(strip->GetBends());
        m_scene.SetEditBits(c.bits);
        fresh.OnModePick(m_scene.m_view.get(), m_scene.m_model.get(), c.flags);
        EXPECT_NEAR(fresh.GetSpacing(), c.spacing, kTol) << std::hex << c.bits;
        EXPECT_NEAR(fresh.GetTwist(), c.twist, kTol) << std::hex << c.bits;
        EXPECT_NEAR(fresh.GetCurvature(), c.curvature, kTol) << std::hex << c.bits;
        fresh.ClearOwner();
    }
    // Held by two fixings, the strip does not take edit clicks.
    for (int i : {0, 4})
    {
        auto* bolt = new CTestBolt(m_scene.m_model.get(), 0.5);
        bolt->AddToModel(m_scene.m_model.get());
        ASSERT_EQ(strip->GetHole(i)->InsertOccupant(bolt, 0, 0), 1);
    }
    // The same click added 1/32 in the first case of the table, so an unchanged spacing shows the
    // effect of the second fixing.
    m_scene.SetEditBits(0x50);
    bend->OnModePick(m_scene.m_view.get(), m_scene.m_model.get(), 0);
    EXPECT_NEAR(bend->GetSpacing(), 1.0 / 32, kTol);
}

TEST_F(BendTest, StepCommandsNormalise)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0.5, 0, 88);
    // The step of 5 takes 88 to 93, beyond the limit of 90, so the line is written as -87 with the
    // offset turned from 0.5 to -0.5.
    bend->OnSelectorCommand(m_scene.m_view.get(), 8, 0);
    EXPECT_NEAR(bend->GetDirection(), -87, kTol);
    EXPECT_NEAR(bend->GetOffset(), -0.5, kTol);
    bend->OnSelectorCommand(m_scene.m_view.get(), 12, kMouseShiftKey);
    EXPECT_NEAR(bend->GetAngle(), -90, kTol);
    // With the right button held the command changes nothing.
    bend->OnSelectorCommand(m_scene.m_view.get(), 6, kMouseRightButton);
    EXPECT_NEAR(bend->GetAngle(), -90, kTol);
}

// The bend record written field by field as a file of the given version has it.
std::vector<uint8_t> BendRecord(int version)
{
    CArchive out(CArchive::Mode::store, CArchive::Form::file);
    out.WriteObject(nullptr);
    out << 10.0f << 0.75f << 45.0f << int32_t(0) << 0.0625f << 2.0f << 0.01f;
    // The field order is the format: later fields were appended, so a reader has to test the same
    // versions, 6 and 13, before it reads them.
    if (version >= 6)
        out << 0.02f;
    if (version >= 13)
        out << 7.0f;
    out << int32_t(0x1234);
    return out.TakeBytes();
}

TEST(BendRecordTest, OlderFilesLackTheLaterFields)
{
    struct SCase
    {
        int version;
        float signedCurvature, tilt;
    };
    // The versions lie on both sides of the two limits: 5 has neither late field, 12 has the
    // first, 13 and 23 have both. A field the record lacks must read as 0.
    for (const SCase& c : {SCase{5, 0, 0}, SCase{12, 0.02f, 0}, SCase{13, 0.02f, 7}, SCase{23, 0.02f, 7}})
    {
        std::vector<uint8_t> bytes = BendRecord(c.version);
        CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
        in.SetFileVersion(c.version);
        CBend bend;
        bend.Serialize(in);
        // The number after the record shows that exactly the right bytes were read; one field too
        // many or too few would put another value here.
        int32_t sentinel = 0;
        in >> sentinel;
        EXPECT_EQ(sentinel, 0x1234) << c.version;
        EXPECT_NEAR(bend.GetDirection(), 10, kTol);
        EXPECT_NEAR(bend.GetOffset(), 0.75, kTol);
        EXPECT_NEAR(bend.GetCurvature(), 0.01, kTol);
        EXPECT_NEAR(bend.GetSignedCurvature(), c.signedCurvature, kTol) << c.version;
        EXPECT_NEAR(bend.GetTilt(), c.tilt, kTol) << c.version;
    }
}

TEST(BendRecordTest, DamagedRecordsThrow)
{
    std::vector<uint8_t> bytes = BendRecord(23);
    // Ten bytes take away the trailing number, the tilt and half of the float before it, so the
    // data ends in the middle of a field.
    bytes.resize(bytes.size() - 10);
    CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
    CBend bend;
    EXPECT_THROW(bend.Serialize(in), CArchiveException);

    CArchive out(CArchive::Mode::store, CArchive::Form::file);
    // The slave's record holds a number and then a null object where its bend should be. A slave
    // without a bend must be rejected on reading.
    out << int32_t(1);
    out.WriteObject(nullptr);
    std::vector<uint8_t> orphan = out.TakeBytes();
    CArchive slaveIn(CArchive::Form::file, orphan.data(), orphan.size());
    CSlaveBend slave;
    EXPECT_THROW(slave.Serialize(slaveIn), CArchiveException);
}

} // namespace
