/*
 * Exercises screws: which holes they can pass through, how they keep those holes in order, and how
 * flipping, turning, sliding, fitting, stepping and deleting treat the parts on them. Most cases
 * lay one-hole strips along the z axis and a bolt with its start at the origin, so a hole's depth
 * along the bolt equals its world z. Threading fills the bolt's hole list and the hole's occupant
 * together, and later operations work from that list. A hole must therefore be threaded before the
 * bolt is slid, fitted, flipped or unhooked.
 */
#include "framework/Screw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/VirtualScrew.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

namespace
{

// Places a part at (x, y, z), turned about x by the tilt (degrees).
void Place(CPart* part, double x, double y, double z, double tiltX = 0)
{
    // Translating before tilting keeps the part's origin at (x, y, z), so a hole centred on that
    // origin does not shift with the tilt.
    CMatrixStack stack;
    stack.Translate(float(x), float(y), float(z));
    stack.Rotate(float(tiltX), 1, 0, 0);
    float m[16];
    stack.Get(m);
    part->SetMatrix(m);
}

CTriplet Origin(CPart* part)
{
    float m[16];
    part->GetMatrix(m);
    return CTriplet(m[12], m[13], m[14]);
}

CTriplet Axis(CPart* part)
{
    float m[16];
    // Elements 8 to 10 are the part's z axis in world space, which for a bolt is the direction of
    // its shank.
    part->GetMatrix(m);
    return CTriplet(m[8], m[9], m[10]);
}

// A screw of another shank radius, for the fit measure's edge cases.
class CWideBolt : public CTestBolt
{
public:
    CWideBolt(CModel* model, double radius) : CTestBolt(model), m_radius(radius) {}
    double GetRadius() override { return m_radius; }
    double m_radius;
};

class ScrewTest : public CJoinTest
{
protected:
    ScrewTest() : CJoinTest(5) {}

    // A bolt with its start at the origin, shank along +z.
    CTestBolt* AddBoltAtOrigin(double length = 0.5)
    {
        CTestBolt* bolt = Add<CTestBolt>(length);
        Place(bolt, 0, 0, 0);
        return bolt;
    }

    // One-hole strips whose hole centres lie at the given depths on the z axis.
    std::vector<CTestStrip*> AddStack(std::initializer_list<double> depths, double slot = 0.0)
    {
        // The result follows the order of the given depths, not their size, so a test can thread
        // the holes out of order on purpose.
        std::vector<CTestStrip*> strips;
        for (double z : depths)
        {
            CTestStrip* strip = Add<CTestStrip>(1, slot);
            Place(strip, 0, 0, z);
            strips.push_back(strip);
        }
        return strips;
    }
};

TEST_F(ScrewTest, ThreadingTestTakesHolesOnTheAxisWithinItsLength)
{
    const double t = CTestStrip::kThickness;
    // The cases pair a value on a limit with one just past it. The faces count, not the centre: a
    // centre at -t / 2 has its far face at depth 0 and passes, and at 0.5 + t / 2 the near face is
    // at the bolt's end and still passes. A tilt of exactly 45 degrees is already too much, but a
    // half turn is fine because a hole can be entered from either side.
    struct Case
    {
        const char* what;
        double x, z, tilt;
        int passes;
    } cases[] = {
        {"on the axis", 0, 0.2, 0, 1},
        {"seen from behind", 0, 0.2, 180, 1},
        // At the start, where a tilt moves the hole's centre off no axis.
        {"tilted 44 degrees", 0, 0, 44, 1},
        {"tilted exactly 45 degrees", 0, 0, 45, 0},
        {"far face exactly at the start", 0, -t / 2, 0, 1},
        {"behind the start", 0, -t / 2 - 0.001, 0, 0},
        {"near face at the end", 0, 0.5 + t / 2, 0, 1},
        {"beyond the end", 0, 0.5 + t / 2 + 0.001, 0, 0},
        {"just inside the lateral tolerance", 0.031, 0.2, 0, 1},
        {"outside the lateral tolerance", 0.032, 0.2, 0, 0},
    };
    for (const Case& c : cases)
    {
        CTestBolt* bolt = AddBoltAtOrigin();
        CTestStrip* strip = Add<CTestStrip>(1);
        Place(strip, c.x, 0, c.z, c.tilt);
        EXPECT_EQ(bolt->CanPassThrough(strip->GetHole(0), 0, nullptr), c.passes) << c.what;
    }

    CTestBolt* bolt = AddBoltAtOrigin();
    CTestStrip* strip = AddStack({0.2})[0];
    // Starting from 1 shows that the call really writes the offset. Passing a pointer switches off
    // the lateral test, so a hole 0.2 aside is accepted, and the answer is -0.2 for a hole lying
    // towards +x.
    double lateral = 1;
    Place(strip, 0.2, 0, 0.2);
    EXPECT_EQ(bolt->CanPassThrough(strip->GetHole(0), 0, &lateral), 1)
        << "the offset is answered, not tested";
    EXPECT_NEAR(lateral, -0.2, 1e-6);
    CTestBolt* other = AddBoltAtOrigin();
    Place(strip, 0, 0, 0.2);
    ASSERT_TRUE(other->ThreadThroughHole(strip->GetHole(0)));
    EXPECT_EQ(bolt->CanPassThrough(strip->GetHole(0), 0, nullptr), 0) << "occupied";
}

TEST_F(ScrewTest, ThroughHolesAreKeptInDepthOrder)
{
    CTestBolt* bolt = AddBoltAtOrigin();
    std::vector<CTestStrip*> strips = AddStack({0.3, 0.1, 0.2});
    for (CTestStrip* strip : strips)
        ASSERT_TRUE(bolt->ThreadThroughHole(strip->GetHole(0)));
    // The strips were threaded at 0.3, 0.1 and 0.2, yet the list runs 0.1, 0.2, 0.3. The end hole
    // is the deepest one.
    EXPECT_EQ(bolt->GetThroughHoles(),
              (CScrew::CHoleRefs{strips[1]->GetHole(0), strips[2]->GetHole(0), strips[0]->GetHole(0)}));
    EXPECT_TRUE(bolt->IsEndHole(strips[0]->GetHole(0)));
    EXPECT_FALSE(bolt->IsEndHole(strips[1]->GetHole(0)));
    // A null hole means the whole stack, whose farthest face is that of the strip at 0.3. For the
    // strip at 0.2 only the one at 0.1 lies before it.
    EXPECT_NEAR(bolt->GetMaxFarFaceBefore(nullptr), 0.3 + CTestStrip::kThickness / 2, 1e-6);
    EXPECT_NEAR(bolt->GetMaxFarFaceBefore(strips[2]->GetHole(0)), 0.1 + CTestStrip::kThickness / 2, 1e-6);
}

TEST_F(ScrewTest, FlipTurnsABoltOverAboutTheFarSideOfItsStack)
{
    CTestBolt* loose = AddBoltAtOrigin();
    loose->Flip(m_view.get(), 1);
    EXPECT_NEAR(Origin(loose).z, 0, 1e-6) << "no hole: about its own start";
    EXPECT_NEAR(Axis(loose).z, -1, 1e-6);

    CTestBolt* bolt = AddBoltAtOrigin();
    std::vector<CTestStrip*> strips = AddStack({0.1, 0.2});
    for (CTestStrip* strip : strips)
        bolt->ThreadThroughHole(strip->GetHole(0));
    bolt->Flip(m_view.get(), 1);
    // The far face of the deepest strip becomes the bolt's new start, so the head changes sides
    // while the strips stay put. Depths now count the other way, which reverses the hole list.
    EXPECT_NEAR(Origin(bolt).z, 0.2 + CTestStrip::kThickness / 2, 1e-6);
    EXPECT_NEAR(Axis(bolt).z, -1, 1e-6);
    EXPECT_EQ(bolt->GetThroughHoles(), (CScrew::CHoleRefs{strips[1]->GetHole(0), strips[0]->GetHole(0)}));

    // A rod that threads from both ends swaps its ends in place.
    CTestBolt* rod = Add<CTestBolt>(2.0, 1);
    Place(rod, 0, 0, 0);
    rod->Flip(m_view.get(), 1);
    // The rod's old end, 2.0 from its start, becomes its start, so it fills the same space as
    // before.
    EXPECT_NEAR(Origin(rod).z, 2.0, 1e-6);
}

TEST_F(ScrewTest, RotationInAHoleIsLimitedByItsClearance)
{
    // atan2(sqrt(a^2 + h^2 - r^2), r) - atan2(h, a) with a = 0.086, h = 1/32,
    // r = 0.078125: about 11.40 degrees.
    const double limit =
        (std::atan2(std::sqrt(0.086 * 0.086 + 0.03125 * 0.03125 - 0.078125 * 0.078125), 0.078125) -
         std::atan2(0.03125, 0.086)) *
        180 / 3.14159265358979323846;
    // Worked out, the root is about 0.0476, which gives 31.37 degrees, less 19.97 degrees for the
    // second term. This guards the expected value itself before the cases rely on it.
    ASSERT_NEAR(limit, 11.40, 0.005);
    // Tilting about x or y is bounded in both directions, while turning about the shank is free. A
    // request above 45 degrees gives 0 instead of the limit, and so does a shank that does not fit
    // the hole.
    struct Case
    {
        const char* what;
        int kind;
        double angle;
        int axis;
        double expected;
    } cases[] = {
        {"beyond the clearance", 0, 30, 0, limit},
        {"the other way", 0, -30, 1, -limit},
        {"within it", 0, 5, 0, 5},
        {"about the axis", 0, 30, 2, 30},
        {"more than 45 degrees", 0, 50, 0, 0},
        {"a shank wider than the hole", 1, 5, 0, 0},
    };
    for (const Case& c : cases)
    {
        CTestStrip* strip = Add<CTestStrip>(1);
        CHole* hole = strip->GetHole(0);
        // A kind other than 0 rebuilds the hole at its old position and thickness with a narrower
        // contour. This comes before the bolt goes in.
        if (c.kind != 0)
            hole->BuildContour(strip, hole->GetPosition(), CTriplet(0, 0, 0), CTestStrip::kThickness, 0, 0,
                               c.kind, 0, 1, 0, 0);
        CTestBolt* bolt = Add<CTestBolt>();
        ASSERT_EQ(hole->InsertOccupant(bolt, 0, 0), 1);
        // The last argument is the part that turns. The play between shank and hole is the same
        // whichever of the two moves.
        EXPECT_NEAR(bolt->LimitRotation(m_view.get(), c.angle, c.axis, hole, bolt, bolt), c.expected, 1e-4)
            << c.what;
        // The part turning about the screw gets the same bound.
        EXPECT_NEAR(bolt->LimitRotation(m_view.get(), c.angle, c.axis, hole, bolt, strip), c.expected, 1e-4)
            << c.what;
    }
}

TEST_F(ScrewTest, AutoFitTriesNinePositionsInARoundHoleAndMoreInASlot)
{
    struct Case
    {
        double slot;
        // Half of the slot of 0.25 is 16 steps of 1/128, plus one step beyond, so x runs from -17
        // to +17, which is 35 values. A round hole keeps only -1, 0 and +1, giving 3 * 3 = 9.
        int positions;
    } cases[] = {
        {0.0, 9},
        // x from -(0.125 + 1/128) to +(0.125 + 1/128) in steps of 1/128, three y.
        {0.25, 35 * 3},
    };
    for (const Case& c : cases)
    {
        CTestBolt* bolt = AddBoltAtOrigin();
        std::vector<CTestStrip*> strips = AddStack({0.1, 0.2}, c.slot);
        for (CTestStrip* strip : strips)
            ASSERT_TRUE(bolt->ThreadThroughHole(strip->GetHole(0)));
        // Threading the two strips has already been counted, so the counter restarts here. The
        // round hole then expects (9 + 1) * 2 = 20 calls and the slot (105 + 1) * 2 = 212.
        bolt->m_threadCalls = 0;
        EXPECT_EQ(bolt->AutoFit(), 2);
        // Each position threads the first hole and tries the second; then the
        // best one is threaded for good.
        EXPECT_EQ(bolt->m_threadCalls, (c.positions + 1) * 2) << c.slot;
        EXPECT_EQ(bolt->GetThroughHoles().size(), 2u);
    }
}

TEST_F(ScrewTest, AutoFitCentresTheScrewOnTheHolesItPasses)
{
    CTestBolt* bolt = AddBoltAtOrigin();
    CTestStrip* slotted = AddStack({0.1}, 0.25)[0];
    CTestStrip* offset = AddStack({0.2})[0];
    // An offset of 0.02 is inside the lateral tolerance, so the hole can be threaded before the
    // bolt is centred.
    Place(offset, 0.02, 0, 0.2);
    ASSERT_TRUE(bolt->ThreadThroughHole(slotted->GetHole(0)));
    ASSERT_TRUE(bolt->ThreadThroughHole(offset->GetHole(0)));
    EXPECT_EQ(bolt->AutoFit(), 2);
    // The round hole leaves less room than the slot and therefore decides the position. The search
    // goes in steps of 1/128, so the bolt is expected within one step of 0.02, and the slot offset
    // then records where the bolt passes.
    EXPECT_NEAR(Origin(bolt).x, 0.02, 1.0 / 128);
    EXPECT_NEAR(slotted->GetHole(0)->GetSlotOffset().x, Origin(bolt).x, 1e-5);
}

TEST_F(ScrewTest, FitMeasureAndCoaxialTestNeverDivideByZero)
{
    CTestStrip* strip = AddStack({0.1})[0];
    // 0.086 equals the a of the clearance formula above, which leaves no clearance at all, and
    // 0.043 is half of it. The bolt is placed off centre so that the error is not trivially zero.
    for (double radius : {0.086, 0.043})
    {
        CWideBolt bolt(m_model.get(), radius);
        Place(&bolt, 0.01, 0.01, 0);
        EXPECT_TRUE(std::isfinite(bolt.FitError(strip->GetHole(0), {}))) << radius;
    }

    // Both bolts point the same way, so the angle of the line between their origins decides. An
    // offset of 0.017 over a distance of 1 is about 0.97 degrees and passes; 0.1 is about 5.7
    // degrees and does not. Equal origins give no such line, and the answer is 0.
    struct Case
    {
        const char* what;
        double x, z;
        int coaxial;
    } cases[] = {
        {"on the axis", 0, 1, 1},
        {"at the same origin", 0, 0, 0},
        {"off the axis", 0.1, 1, 0},
        {"within a degree", 0.017, 1, 1},
    };
    for (const Case& c : cases)
    {
        CTestBolt* bolt = AddBoltAtOrigin();
        CTestBolt* other = AddBoltAtOrigin();
        Place(other, c.x, 0, c.z);
        EXPECT_EQ(bolt->IsCoaxialWith(other, 0), c.coaxial) << c.what;
    }
    CTestBolt* bolt = AddBoltAtOrigin();
    Place(strip, 0, 0, 1);
    EXPECT_EQ(bolt->IsCoaxialWith(strip, 0), 0) << "a part that is not a screw does not answer back";
    // With the second argument set, this bolt's own view of the alignment is enough, so a strip
    // qualifies too.
    EXPECT_EQ(bolt->IsCoaxialWith(strip, 1), 1);
}

TEST_F(ScrewTest, SlidingAlongTheAxisStopsAtTheEndsOfTheScrew)
{
    const double t = CTestStrip::kThickness;
    CTestBolt* bolt = AddBoltAtOrigin(0.5);
    CTestStrip* strip = AddStack({0.1})[0];
    ASSERT_TRUE(bolt->ThreadThroughHole(strip->GetHole(0)));
    // The bolt moves and the strip stays. Moving up by 1.0 is cut off once the bolt's start
    // reaches the strip's near face; moving down is cut off when that face has arrived at depth
    // 0.5.
    bolt->Translate(nullptr, 2, 1.0f, nullptr, nullptr);
    EXPECT_NEAR(strip->GetHole(0)->GetFaceDepth(-1), 0, 1e-6) << "near face at the start";
    bolt->Translate(nullptr, 2, -1.0f, nullptr, nullptr);
    EXPECT_NEAR(strip->GetHole(0)->GetFaceDepth(-1), 0.5, 1e-6) << "near face at the usable length";
    EXPECT_NEAR(Origin(bolt).z, 0.1 - t / 2 - 0.5, 1e-6);

    CTestBolt* loose = AddBoltAtOrigin();
    loose->Translate(nullptr, 2, 3.0f, nullptr, nullptr);
    // Without a hole there is nothing to stop against, so the full amount is travelled.
    EXPECT_NEAR(Origin(loose).z, 3.0, 1e-6);
}

TEST_F(ScrewTest, HookThreadsEveryFreeHoleOnTheAxis)
{
    CTestBolt* bolt = AddBoltAtOrigin(0.5);
    std::vector<CTestStrip*> strips = AddStack({0.1, 0.2, 0.9});
    CTestStrip* aside = Add<CTestStrip>(1);
    Place(aside, 1, 0, 0.3);
    // Hook searches the model for free holes by itself. The strip at 0.9 fails on length and the
    // one at x = 1 on lateral offset, so both keep their holes free.
    bolt->Hook(m_model.get());
    EXPECT_EQ(bolt->GetThroughHoles(), (CScrew::CHoleRefs{strips[0]->GetHole(0), strips[1]->GetHole(0)}));
    EXPECT_TRUE(strips[2]->GetHole(0)->IsFree()) << "beyond the bolt's length";
    EXPECT_TRUE(aside->GetHole(0)->IsFree());
}

// The release of a Shift-drag rehooks the current unit's pivot and ends the
// Shift-drag, so that the next drag keeps to the neighbours' limits again;
// a release without one leaves the holes as they are.
TEST_F(ScrewTest, ReleaseOfAShiftDragRehooksThePivotOnce)
{
    CTestBolt* bolt = AddBoltAtOrigin(0.5);
    std::vector<CTestStrip*> strips = AddStack({0.1, 0.2});
    // Only the first hole is threaded, although the second is also on the axis. Whether the second
    // gets filled shows if the release rehooked the bolt.
    ASSERT_TRUE(bolt->ThreadThroughHole(strips[0]->GetHole(0)));
    CUnit unit;
    unit.AddMaster(bolt);
    unit.SetPivot(bolt);
    m_view->SetCurrentUnit(&unit);

    bolt->OnMouseUp(m_view.get(), 0, 0, 0);
    EXPECT_TRUE(strips[1]->GetHole(0)->IsFree()) << "no Shift-drag: nothing rehooked";

    m_view->SetShiftDrag(true);
    bolt->OnMouseUp(m_view.get(), 0, 0, 0);
    EXPECT_FALSE(m_view->GetShiftDrag());
    EXPECT_EQ(bolt->GetThroughHoles(), (CScrew::CHoleRefs{strips[0]->GetHole(0), strips[1]->GetHole(0)}));
    // The unit lives on this function's stack, so the view must let go of it before it is
    // destroyed.
    m_view->SetCurrentUnit(nullptr);
}

TEST_F(ScrewTest, StepMovesAPartOnePlaceAlongTheScrew)
{
    CTestBolt* bolt = AddBoltAtOrigin();
    std::vector<CTestStrip*> strips = AddStack({0.05, 0.15});
    for (CTestStrip* strip : strips)
        bolt->ThreadThroughHole(strip->GetHole(0));
    strips[0]->Select(m_view.get(), 1);
    // The strip changes places with its neighbour towards the bolt's end. Both are then packed
    // from the start without gaps, so their near faces lie at 0 and at one thickness.
    ASSERT_EQ(strips[0]->StepAlongScrew(m_view.get(), 1), 1);
    EXPECT_EQ(bolt->GetThroughHoles(), (CScrew::CHoleRefs{strips[1]->GetHole(0), strips[0]->GetHole(0)}));
    // Each part was refitted onto the far face of those before it.
    EXPECT_NEAR(strips[1]->GetHole(0)->GetFaceDepth(-1), 0, 1e-6);
    EXPECT_NEAR(strips[0]->GetHole(0)->GetFaceDepth(-1), CTestStrip::kThickness, 1e-6);
    EXPECT_EQ(strips[0]->StepAlongScrew(m_view.get(), 1), 1) << "already last: nothing to do";
}

TEST_F(ScrewTest, DeletingABoltTakesItsNutAlongAndLeavesTheRest)
{
    CTestBolt* bolt = AddBoltAtOrigin(1.0);
    CTestStrip* strip = AddStack({0.1})[0];
    auto* washer = Add<CTestWasher>();
    auto* nut = Add<CTestNut>();
    auto* secondNut = Add<CTestNut>();
    Place(washer, 0, 0, 0.3);
    Place(nut, 0, 0, 0.5);
    Place(secondNut, 0, 0, 0.7);
    for (CPart* part : std::initializer_list<CPart*>{strip, washer, nut, secondNut})
        ASSERT_TRUE(bolt->ThreadThroughHole(part->GetHole(0)));
    ASSERT_EQ(m_model->GetPartCount(), 5u);

    // Each nut deletes itself, and its hole, while the bolt walks its holes.
    ASSERT_EQ(bolt->Delete(m_view.get(), m_model.get()), 1);
    // Five parts less the bolt and both nuts leave two. The nut pointers are dead from here on, so
    // only the strip and the washer are looked at.
    EXPECT_EQ(m_model->GetPartCount(), 2u);
    EXPECT_TRUE(m_model->IsInPartList(strip));
    EXPECT_TRUE(m_model->IsInPartList(washer));
    EXPECT_TRUE(strip->GetHole(0)->IsFree());
    EXPECT_TRUE(washer->GetHole(0)->IsFree());
}

TEST_F(ScrewTest, AScrewLeavesWithTheLastPartItPasses)
{
    CTestBolt* bolt = AddBoltAtOrigin();
    std::vector<CTestStrip*> strips = AddStack({0.1, 0.2});
    for (CTestStrip* strip : strips)
        bolt->ThreadThroughHole(strip->GetHole(0));
    ASSERT_EQ(strips[0]->Delete(m_view.get(), m_model.get()), 1);
    EXPECT_TRUE(m_model->IsInPartList(bolt));
    // One hole is still occupied, so the bolt stays in the model. Deleting the second strip
    // empties the list and removes the bolt with it.
    EXPECT_EQ(bolt->GetThroughHoles(), CScrew::CHoleRefs{strips[1]->GetHole(0)});
    ASSERT_EQ(strips[1]->Delete(m_view.get(), m_model.get()), 1);
    EXPECT_EQ(m_model->GetPartCount(), 0u);
}

TEST_F(ScrewTest, UnhookKeepsOnlyTheHolesThatHoldTheScrew)
{
    CTestBolt* bolt = AddBoltAtOrigin();
    std::vector<CTestStrip*> strips = AddStack({0.1, 0.2});
    for (CTestStrip* strip : strips)
        bolt->ThreadThroughHole(strip->GetHole(0));
    // A screw fixed to the second strip stays in its hole.
    bolt->SetMaster(strips[1]);
    bolt->SetAttachmentMode(CPart::kFixed);
    bolt->Unhook(m_model.get());
    EXPECT_TRUE(strips[0]->GetHole(0)->IsFree());
    EXPECT_EQ(bolt->GetThroughHoles(), CScrew::CHoleRefs{strips[1]->GetHole(0)});
}

TEST_F(ScrewTest, VirtualScrewAlwaysTakesTheModelsColour)
{
    RegisterCoreClasses();
    auto* pin = new CVirtualScrew(m_model.get(), nullptr);
    pin->AddToModel(m_model.get());
    pin->SetColour(0x123456);
    EXPECT_EQ(pin->GetWeight(), 0.0);
    CColourMap colours;
    // No colour is recorded for the screw: the call answers 0 and the map stays empty.
    EXPECT_EQ(pin->StoreColours(m_model.get(), colours, 1), 0);
    EXPECT_TRUE(colours.empty());
    for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::memory})
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(m_model.get());
        // Writing resets the colour of the live object as well, not just the stored copy. That is
        // why it is set again at the end of the loop, so the second archive form starts from a
        // real colour too.
        EXPECT_EQ(pin->GetColour(), -1) << "after writing";
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(form, bytes.data(), bytes.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        ASSERT_EQ(copy->GetPartCount(), 1u);
        EXPECT_EQ(copy->GetParts().front()->GetColour(), -1);
        pin->SetColour(0x123456);
    }
}

} // namespace
