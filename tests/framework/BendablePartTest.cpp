/*
 * Tests bending at the level of the whole part: where holes and fastened bolts end up, what
 * survives a save or an undo snapshot, and which commands create, copy, invert or remove lines. A
 * strip's CBends array determines the frames of its holes, and bolts take their place from those
 * holes, so most checks compare frames before and after a change. Commands on the strip also
 * depend on the model's current bend and on the view's edit mode and selection, which the tests
 * set up beforehand.
 */
#include "framework/BendablePart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/SlaveBend.h"
#include "platform/Archive.h"
#include "tests/support/Frames.h"
#include "tests/support/TestBendParts.h"

namespace
{

constexpr double kTol = 1e-5;

class BendablePartTest : public ::testing::Test
{
protected:
    // Writes the model to bytes in the given form and reads a separate copy back, which the caller
    // owns. EndLoading comes before the check for holes, and they are built if loading has not
    // done so, because the callers ask for hole frames.
    std::unique_ptr<CModel> RoundTrip(CArchive::Form form)
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(m_scene.m_model.get());
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(form, bytes.data(), bytes.size());
        std::unique_ptr<CModel> model(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        if (!model->AreHolesBuilt())
            model->BuildHoles();
        return model;
    }

    // A refused insertion is recorded as a failure, but the bolt is returned all the same and is
    // in the model either way.
    CTestBolt* BoltIn(CTestBendStrip* strip, int hole)
    {
        auto* bolt = new CTestBolt(m_scene.m_model.get(), 0.5);
        bolt->AddToModel(m_scene.m_model.get());
        EXPECT_EQ(strip->GetHole(hole)->InsertOccupant(bolt, 0, 0), 1);
        return bolt;
    }

    SBendScene m_scene;
};

TEST_F(BendablePartTest, HolesBeyondABendTakeTheBentFrame)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    m_scene.AddBend(strip, 0.25, 90);
    // Hole 4 at x = 1 turns up about x = 0.25 to (0.25, 0, 0.75); hole 0 stays.
    const CFrame beyond = HoleFrame(strip, 4);
    // Elements 12 and 14 are the x and z of the frame's position. Hole 4 is 1 - 0.25 = 0.75 from
    // the line, and a right angle turns that length from x into z.
    EXPECT_NEAR(beyond[12], 0.25, kTol);
    EXPECT_NEAR(beyond[14], 0.75, kTol);
    const CFrame before = HoleFrame(strip, 0);
    EXPECT_NEAR(before[12], -1, kTol);
    EXPECT_NEAR(before[14], 0, kTol);
}

TEST_F(BendablePartTest, FastenedPartsFollowTheBend)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0.25, 0);
    CTestBolt* anchorBolt = BoltIn(strip, 0);
    CTestBolt* bolt = BoltIn(strip, 4);
    const CFrame anchorBefore = HoleFrame(strip, 0);
    CFrame holeInverse;
    const CFrame holeBefore = HoleFrame(strip, 4);
    // The bolt's place is expressed relative to its hole before bending: inverse of the hole frame
    // times bolt frame. Multiplied by the new hole frame, it gives the place a bolt has if it
    // moved rigidly with the hole.
    InvertMatrix(holeBefore.data(), holeInverse.data());
    CFrame boltInHole;
    const CFrame boltBefore = PartFrame(bolt);
    MultiplyMatrices(holeInverse.data(), boltBefore.data(), boltInHole.data());
    const CFrame anchorBoltBefore = PartFrame(anchorBolt);
    // Two bolts alone do not block bending, as they do not join the strip into a loop with another
    // part.
    EXPECT_EQ(strip->IsBendable(), 1);

    bend->MakeCurrent();
    // The bend is current, but the view is not in an edit mode, so the strip refuses the command;
    // the same call succeeds once mode 0x100 is set.
    EXPECT_EQ(strip->RunBendCommand(1, 90, m_scene.m_view.get(), nullptr), 0); // not editing
    m_scene.SetEditBits(0x100);
    ASSERT_EQ(strip->RunBendCommand(1, 90, m_scene.m_view.get(), nullptr), 1);

    ExpectFramesNear(HoleFrame(strip, 0), anchorBefore, 1e-5, "anchor hole");
    ExpectFramesNear(PartFrame(anchorBolt), anchorBoltBefore, 1e-5, "anchor bolt");
    const CFrame holeAfter = HoleFrame(strip, 4);
    // Makes sure the hole really moved. Without this, the comparison of the bolt below would also
    // hold if nothing had been bent.
    EXPECT_GT(std::fabs(holeAfter[14] - holeBefore[14]), 0.5);
    CFrame expected;
    MultiplyMatrices(holeAfter.data(), boltInHole.data(), expected.data());
    ExpectFramesNear(PartFrame(bolt), expected, 1e-5, "bolt beyond the bend");
}

TEST_F(BendablePartTest, SaveLoadAndUndoKeepTheBentHoles)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0.25, 60, 20);
    // Four bending lines with a turned direction, plus a second bend, make the stored array hold
    // slaves that must find their own bend again on loading.
    bend->ChangeLineCount(1);
    bend->ChangeLineCount(1);
    bend->ChangeLineCount(1);
    m_scene.AddBend(strip, -0.6, -45);
    // Undo snapshots carry the handles and the current bend as well.
    strip->CreateBendSelectors();
    bend->MakeCurrent();
    std::vector<CFrame> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(HoleFrame(strip, i));

    for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::memory})
    {
        std::unique_ptr<CModel> copy = RoundTrip(form);
        ASSERT_EQ(copy->GetParts().size(), 1u);
        auto* loaded = dynamic_cast<CTestBendStrip*>(copy->GetParts().front().get());
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->GetBends()->GetCount(), strip->GetBends()->GetCount());
        // The array must point to the loaded strip; a pointer to the original would tie the copy
        // to another model.
        EXPECT_EQ(loaded->GetBends()->GetOwner(), loaded);
        if (form == CArchive::Form::memory)
        {
            auto* current = dynamic_cast<CBend*>(copy->GetCurrentBend());
            ASSERT_NE(current, nullptr);
            // The current bend has to be the copy's own line, with handles that refer back to it,
            // so an undo does not leave the model editing a line of the old state.
            EXPECT_EQ(current->GetPart(), loaded);
            EXPECT_EQ(current->GetSelectors().size(), 4u);
            EXPECT_EQ(current->GetSelectors()[0]->GetOwner(), current);
        }
        for (int i = 0; i < 5; ++i)
            ExpectFramesNear(HoleFrame(loaded, i), frames[size_t(i)], 1e-6, "hole frame");
    }
}

TEST_F(BendablePartTest, AddBendLinesMakesAGridAndActivatesTheMiddle)
{
    struct SCase
    {
        int holes;
        int lines;
    };
    // Lines stand 0.25 apart from one end: nine lines have eight gaps and cover 2. A strip without
    // holes still gets one line. The middle is found by whole-number division, 9 / 2 = 4 and 1 / 2
    // = 0, and no other line gets handles.
    for (const SCase& c : {SCase{4, 9}, SCase{0, 1}})
    {
        CTestBendStrip* strip = m_scene.AddStrip(c.holes);
        strip->AddBendLines();
        CBends& bends = *strip->GetBends();
        ASSERT_EQ(bends.GetCount(), c.lines) << c.holes;
        for (int i = 0; i < c.lines; ++i)
        {
            EXPECT_NEAR(bends.GetAt(i)->GetOffset(), -strip->GetLength() / 2 + 0.25 * i, kTol);
            EXPECT_EQ(bends.GetAt(i)->HasSelectors(), i == c.lines / 2) << i;
        }
    }
}

TEST_F(BendablePartTest, SelectingDropsFlatBends)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    m_scene.AddBend(strip, -0.5, 0);
    CBend* slight = m_scene.AddBend(strip, 0, 0.0001);
    m_scene.AddBend(strip, 0.5, 0);
    // Selecting removes the lines whose angle is exactly 0. The bend of 0.0001 stays, so a slight
    // bend is not mistaken for a flat one.
    strip->Select(m_scene.m_view.get(), 1);
    ASSERT_EQ(strip->GetBends()->GetCount(), 1);
    EXPECT_EQ(strip->GetBends()->GetAt(0), slight);
    EXPECT_EQ(strip->IsSelected(&m_scene.m_view->GetRenderState()), 1);
}

TEST_F(BendablePartTest, InvertBendingAlternatesForTurnedLines)
{
    CTestBendStrip* straight = m_scene.AddStrip();
    CBend* plain = m_scene.AddBend(straight, 0, 30);
    CTestBendStrip* turned = m_scene.AddStrip();
    CBend* skew = m_scene.AddBend(turned, 0, 30, 30);

    // A line with direction 0 has its angle negated by each inversion, so two of them restore it.
    straight->InvertBending();
    EXPECT_NEAR(plain->GetAngle(), -30, kTol);
    straight->InvertBending();
    EXPECT_NEAR(plain->GetAngle(), 30, kTol);
    // The toggle is shared: two inversions elsewhere left it where it began.
    turned->InvertBending();
    // For a turned line the first inversion mirrors the direction, 360 - 30 = 330, and keeps the
    // angle; the next one negates the angle. An odd number of earlier inversions would swap these
    // two results.
    EXPECT_NEAR(skew->GetDirection(), 330, kTol);
    EXPECT_NEAR(skew->GetAngle(), 30, kTol);
    turned->InvertBending();
    EXPECT_NEAR(skew->GetAngle(), -30, kTol);
}

TEST_F(BendablePartTest, WholePartCommandsLeaveNoCurrentBend)
{
    CTestBendStrip* strip = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(strip, 0, 30);
    bend->MakeCurrent();
    m_scene.SetEditBits(0x100);
    // Commands 10 and 9 both empty the array and clear the current bend, which would otherwise
    // refer to a removed line. The local pointers bend and added are not used after that either.
    EXPECT_EQ(strip->RunBendCommand(10, 0, m_scene.m_view.get(), nullptr), 1);
    EXPECT_EQ(strip->GetBends()->GetCount(), 0);
    EXPECT_EQ(m_scene.m_model->GetCurrentBend(), nullptr);

    CBend* added = strip->AddBend();
    ASSERT_NE(added, nullptr);
    // A bend added through the part is current at once and has its four handles, with no call to
    // MakeCurrent or CreateBendSelectors.
    EXPECT_EQ(m_scene.m_model->GetCurrentBend(), added);
    EXPECT_EQ(added->GetSelectors().size(), 4u);
    EXPECT_EQ(strip->RunBendCommand(9, 0, m_scene.m_view.get(), nullptr), 1);
    EXPECT_EQ(strip->GetBends()->GetCount(), 0);
    EXPECT_EQ(m_scene.m_model->GetCurrentBend(), nullptr);
}

TEST_F(BendablePartTest, CopyBendingClonesTheLines)
{
    CTestBendStrip* source = m_scene.AddStrip();
    CBend* bend = m_scene.AddBend(source, 0.25, 40, 10);
    bend->ChangeLineCount(1);
    CTestBendStrip* target = m_scene.AddStrip();
    m_scene.AddBend(target, -1, 5);

    // The selected part is the source and the part that is clicked is the target, so the selection
    // has to be made before the pick.
    m_scene.m_view->GetRenderState().SetPartSelected(source, 1);
    m_scene.m_view->GetRenderState().m_viewFlags |= CRenderState::kCopyBendingTarget;
    // Onto itself nothing happens.
    source->OnModePick(m_scene.m_view.get(), m_scene.m_model.get(), 0);
    // The pick on the source leaves the copy pending, as the next pick on the target still carries
    // it out.
    EXPECT_EQ(source->GetBends()->GetCount(), 3);
    target->OnModePick(m_scene.m_view.get(), m_scene.m_model.get(), 0);

    CBends& copied = *target->GetBends();
    // Three lines and not four: the target's own bend at -1 is replaced. The source's angle of 40
    // is shared by two bending lines, so a line reports 20.
    ASSERT_EQ(copied.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const CGeneralBend* line = copied.GetAt(i);
        EXPECT_EQ(line->GetPart(), target);
        EXPECT_NEAR(line->GetOffset(), source->GetBends()->GetAt(i)->GetOffset(), kTol);
        EXPECT_NEAR(line->GetLineAngle(), 20, kTol);
    }
    // A finished copy ends the edit mode.
    EXPECT_EQ(m_scene.m_view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, 0u);
    // The source is untouched and the copies are independent of it.
    source->Flatten();
    EXPECT_EQ(copied.GetCount(), 3);
}

TEST_F(BendablePartTest, CopyBendingFromAPartWithoutBendsDoesNothing)
{
    CTestBendStrip* source = m_scene.AddStrip();
    CTestBendStrip* target = m_scene.AddStrip();
    m_scene.AddBend(target, 0.25, 40);
    m_scene.m_view->GetRenderState().SetPartSelected(source, 1);
    m_scene.m_view->GetRenderState().m_viewFlags |= CRenderState::kCopyBendingTarget;
    const CFrame hole = HoleFrame(target, 4);

    // Tried directly and then through a click, since both ways must stop before the target's own
    // bend is removed.
    EXPECT_EQ(target->CopyBendingFrom(source), 0);
    target->OnModePick(m_scene.m_view.get(), m_scene.m_model.get(), 0);
    ASSERT_EQ(target->GetBends()->GetCount(), 1) << "the target was flattened";
    EXPECT_NEAR(target->GetBends()->GetAt(0)->GetLineAngle(), 40, kTol);
    ExpectFramesNear(HoleFrame(target, 4), hole, kTol, "the bent hole");
}

TEST_F(BendablePartTest, APartInALoopOfFixingsIsNotBendable)
{
    CTestBendStrip* loop = m_scene.AddStrip();
    CTestBendStrip* other = m_scene.AddStrip();
    CFrame below = PartFrame(other);
    below[14] = float(-0.0625);
    // The second strip is moved below the first before the bolts go in, so each bolt can pass
    // through a hole of both. Two bolts between the same two strips close the loop.
    other->SetMatrix(below.data());
    for (int i : {0, 4})
    {
        CTestBolt* bolt = BoltIn(loop, i);
        ASSERT_EQ(bolt->ThreadThroughHole(other->GetHole(i)), 1);
    }
    // The source has a bend to offer, so the refusal below is due to the loop and not to an empty
    // source.
    m_scene.AddBend(other, 0, 30);
    EXPECT_EQ(loop->IsBendable(), 0);
    EXPECT_EQ(loop->CopyBendingFrom(other), 0);
    EXPECT_EQ(loop->GetBends()->GetCount(), 0);
}

TEST_F(BendablePartTest, ReadingARecordWithAnEmptyLineFails)
{
    CArchive out(CArchive::Mode::store, CArchive::Form::memory);
    // The count promises one line, but the objects that follow are null. The array must throw
    // rather than keep an empty entry that later code would use as a line.
    out.WriteCount(1);
    out.WriteObject(nullptr);
    out.WriteObject(nullptr);
    std::vector<uint8_t> bytes = out.TakeBytes();
    CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
    CBends bends;
    EXPECT_THROW(bends.Serialize(in), CArchiveException);
}

} // namespace
