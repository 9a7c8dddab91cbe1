/*
 * Exercises how a part is turned, moved, flipped, dragged and fitted onto screws, checking the
 * outcome in its matrix. A case adds strips and bolts to the fixture's model, sets their matrices
 * with Place, joins them with BoltThrough and then calls the operation under test. Results are
 * read back through Origin, single matrix elements, or the depth of a hole's faces along its bolt.
 * Dragging depends on state kept in the shared view: the pivot hole has to be set before
 * BeginDrag, which makes the temporary unit that decides which parts move and which stay.
 */
#include "framework/Part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Selector.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

namespace
{

// The translation goes on the stack before the rotation, so the part turns about its own origin
// and that origin ends up exactly at (x, y, z) whatever turnZ is. The angle is in degrees.
void Place(CPart* part, double x, double y, double z, double turnZ = 0)
{
    CMatrixStack stack;
    stack.Translate(float(x), float(y), float(z));
    stack.Rotate(float(turnZ), 0, 0, 1);
    float m[16];
    stack.Get(m);
    part->SetMatrix(m);
}

CTriplet Origin(CPart* part)
{
    // Matrices are stored column by column, so elements 12 to 14 hold the translation, and 0, 4
    // and 8 start the x, y and z axes.
    float m[16];
    part->GetMatrix(m);
    return CTriplet(m[12], m[13], m[14]);
}

void ExpectNear(const CTriplet& actual, const CTriplet& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

class PlacementTest : public CJoinTest
{
protected:
    PlacementTest() : CJoinTest(11) {}

    // A bolt through hole i of each strip, the strips stacked from z = 0.
    CTestBolt* BoltThrough(std::initializer_list<std::pair<CTestStrip*, int>> holes)
    {
        // The first hole takes the bolt by InsertOccupant, which lines the two up with the bolt's
        // start at the hole's near face. Later holes are only threaded, so their strips must
        // already stand on that axis and within the bolt's length of 0.5. EXPECT is used because
        // ASSERT cannot return from a function that yields a value.
        CTestBolt* bolt = Add<CTestBolt>(0.5);
        bool first = true;
        for (const auto& [strip, i] : holes)
        {
            if (first)
                EXPECT_EQ(strip->GetHole(i)->InsertOccupant(bolt, 0, 0), 1);
            else
                EXPECT_EQ(bolt->ThreadThroughHole(strip->GetHole(i)), 1);
            first = false;
        }
        return bolt;
    }
};

TEST_F(PlacementTest, RotatingAboutZWithoutAPivotKeepsTheOrigin)
{
    CTestStrip* strip = Add<CTestStrip>(3);
    Place(strip, 1, 2, 3, 30);
    // Axis 2 is z. The null hole and null screw mean there is no pivot, so the turn is about the
    // part's own origin and no clearance applies.
    ASSERT_EQ(strip->Rotate(m_view.get(), 90, 2, nullptr, nullptr), 1);
    ExpectNear(Origin(strip), CTriplet(1, 2, 3), "origin");
    float m[16];
    strip->GetMatrix(m);
    // Its x axis, at 30 degrees before, is now at 120.
    EXPECT_NEAR(m[0], std::cos(120 * 3.14159265358979323846 / 180), 1e-5);
    EXPECT_NEAR(m[1], std::sin(120 * 3.14159265358979323846 / 180), 1e-5);
    EXPECT_TRUE(m_document.m_modified);
    ASSERT_FALSE(m_document.m_updates.empty());
    // The view that asked for the change is passed on as the sender of the update.
    EXPECT_EQ(m_document.m_updates.back().sender, m_view.get());
}

TEST_F(PlacementTest, TranslateMovesAgainstThePartsOwnAxisButAlongTheScrews)
{
    // The part's x points along world y; the screw's x along world x.
    CTestStrip* strip = Add<CTestStrip>(1);
    Place(strip, 0, 0, 0, 90);
    // After the turn of 90 degrees the part's own x axis is world +y. A step of +1 goes against it
    // and ends at y = -1.
    strip->Translate(m_view.get(), 0, 1.0f, nullptr, nullptr);
    ExpectNear(Origin(strip), CTriplet(0, -1, 0), "without a screw");

    CTestBolt* bolt = Add<CTestBolt>();
    Place(bolt, 5, 0, 0);
    Place(strip, 0, 0, 0, 90);
    // With a screw given, its x axis sets the direction and the sign is kept: the bolt is not
    // turned, so +1 goes to world x = 1. Only the bolt's axes matter here, not its position at x =
    // 5.
    strip->Translate(m_view.get(), 0, 1.0f, nullptr, bolt);
    ExpectNear(Origin(strip), CTriplet(1, 0, 0), "along the screw");

    Place(strip, 0, 0, 0, 90);
    // Axes run from 0 to 2; an index of 3 has to leave the part where it is.
    strip->Translate(m_view.get(), 3, 1.0f, nullptr, nullptr);
    ExpectNear(Origin(strip), CTriplet(0, 0, 0), "no such axis");
}

TEST_F(PlacementTest, FlipTurnsHalfAboutYOrXAndIsNeverLimited)
{
    // Flag 0 is a half turn about y, which reverses x and z. Flag 1 is a half turn about x, which
    // leaves x alone and reverses z. Checking these two axes is enough to tell the turns apart.
    struct Case
    {
        int flag;
        CTriplet x, z;
    } cases[] = {
        {0, {-1, 0, 0}, {0, 0, -1}},
        {1, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases)
    {
        CTestStrip* strip = Add<CTestStrip>(1);
        Place(strip, 0, 0, 0);
        strip->Flip(m_view.get(), c.flag);
        float m[16];
        strip->GetMatrix(m);
        ExpectNear(CTriplet(m[0], m[1], m[2]), c.x, "x axis");
        ExpectNear(CTriplet(m[8], m[9], m[10]), c.z, "z axis");
    }
}

TEST_F(PlacementTest, TurningAPartOnItsBoltIsLimitedByTheHolesClearance)
{
    CTestStrip* strip = Add<CTestStrip>(1);
    CTestBolt* bolt = BoltThrough({{strip, 0}});
    // The 30 degrees asked for exceed what the shank's play in the hole permits, so the turn is
    // cut down rather than refused. For a turn by an angle about x, elements 5 and 6 are its
    // cosine and sine, from which atan2 recovers the angle; the sign is left open by fabs.
    strip->Rotate(m_view.get(), 30, 0, strip->GetHole(0), bolt);
    float m[16];
    strip->GetMatrix(m);
    // Turned by the limit of about 11.40 degrees about x, not by 30.
    const double turned = std::atan2(double(m[6]), double(m[5])) * 180 / 3.14159265358979323846;
    EXPECT_NEAR(std::fabs(turned), 11.40, 0.01);
}

TEST_F(PlacementTest, InvertIsAllowedOnlyForAPartThatTurnsFreelyAboutItsPivot)
{
    struct Case
    {
        const char* what;
        bool sameBolt;
        int expected;
    } cases[] = {
        {"held in two holes by the pivot bolt", true, 0},
        {"held by one hole each of two bolts", false, 1},
    };
    for (const Case& c : cases)
    {
        // The lower strip has slots, so it can take a second bolt without demanding an exact hole
        // distance. The upper strip is the one under test. The answer turns on how many of its
        // holes the pivot bolt occupies: two refuse the inversion, while a second bolt in the
        // other hole does not.
        CTestStrip* slotted = Add<CTestStrip>(2, 0.5);
        CTestStrip* strip = Add<CTestStrip>(2);
        Place(strip, 0, 0, CTestStrip::kThickness);
        CTestBolt* bolt = BoltThrough({{slotted, 0}, {strip, 0}});
        if (c.sameBolt)
        {
            // The pivot bolt also passes the second hole (a slot would let it).
            strip->GetHole(1)->AssignOccupant(bolt);
        }
        else
            BoltThrough({{slotted, 1}, {strip, 1}});
        strip->Select(m_view.get(), 1);
        // PivotOn has to find the hole by itself: given only the bolt, it sets hole 0 as the pivot
        // hole and leaves a temporary unit in the view.
        ASSERT_EQ(strip->PivotOn(m_view.get(), bolt), 1) << c.what;
        ASSERT_NE(m_view->GetTemporaryUnit(), nullptr);
        EXPECT_EQ(m_view->GetPivotHole(), strip->GetHole(0));
        EXPECT_EQ(strip->CanInvert(m_view.get()), c.expected) << c.what;
        // Both cases share one view, so the unit and pivot hole of the first must be gone before
        // the second starts.
        m_view->DeleteTemporaryUnit();
        m_view->SetPivotHole(nullptr);
    }
}

TEST_F(PlacementTest, DragUnitMovesThePartAboutThePivotBolt)
{
    CTestStrip* base = Add<CTestStrip>(3);
    CTestStrip* arm = Add<CTestStrip>(3);
    Place(arm, 0, 0, CTestStrip::kThickness);
    CTestBolt* bolt = BoltThrough({{base, 0}, {arm, 0}});
    // This bolt passes through the arm alone, so nothing but the arm can carry it along.
    CTestBolt* other = BoltThrough({{arm, 2}});
    m_view->SetPivotHole(arm->GetHole(0));
    ASSERT_EQ(arm->BeginDrag(m_view.get()), 1);
    CUnit* unit = m_view->GetCurrentUnit();
    ASSERT_EQ(unit, m_view->GetTemporaryUnit());
    EXPECT_EQ(unit->GetMasters(), std::vector<CPart*>{arm});
    EXPECT_EQ(unit->GetPivot(), bolt);
    // The stop at the pivot bolt is what keeps the base out of the unit. Without it the parts
    // would be followed from the arm through the bolt to the base, as the last check shows.
    EXPECT_TRUE(unit->IsStop(bolt));
    EXPECT_TRUE(unit->IsMoved(arm));
    EXPECT_TRUE(unit->IsMoved(other)) << "what the arm holds moves with it";
    EXPECT_FALSE(unit->IsMoved(base));
    EXPECT_TRUE(arm->MovesWith(base)) << "without a stop the bolt joins them";
}

TEST_F(PlacementTest, ArrowsOfAPartOnASharedAxisOnlySlideAndTurnAboutIt)
{
    CTestStrip* first = Add<CTestStrip>(3);
    CTestStrip* second = Add<CTestStrip>(3);
    Place(second, 0, 0, CTestStrip::kThickness);
    CTestBolt* bolt = BoltThrough({{first, 0}, {second, 0}});
    // The current unit moves both strips: the pivot bolt's other hole moves.
    auto* unit = new CUnit;
    m_view->SetTemporaryUnit(unit);
    m_view->SetCurrentUnit(unit);
    unit->AddMaster(first);
    unit->AddMaster(second);
    m_view->SetPivotHole(first->GetHole(0));
    // Bits 0 to 2 stand for moving along x, y and z, bits 3 to 5 for turning about them. The mask
    // is 4 + 32 = 0x24: slide along the bolt and turn about it.
    EXPECT_EQ(first->GetEnabledArrows(m_view.get()), (1 << 2) | (1 << 5));
    // The arrows take the answer.
    first->CreateSelectors(m_view.get());
    first->EnableSelectors(m_view.get());
    ASSERT_EQ(first->GetSelectors().size(), 6u);
    for (const auto& selector : first->GetSelectors())
        EXPECT_EQ(selector->IsEnabled(),
                  selector->GetType() == CSelector::kMoveZ || selector->GetType() == CSelector::kTurnZ)
            << selector->GetType();

    // Once the second strip stays behind, every arrow works again.
    unit->AddStop(bolt, true);
    // Entry 1 is the second strip, since masters are listed in the order they were added. It
    // becomes a stop as well, so it no longer moves with the first.
    unit->RemoveListEntry(CUnit::kMasterList, 1);
    unit->AddStop(second, true);
    EXPECT_EQ(first->GetEnabledArrows(m_view.get()), 0x3F);
    // The mask is recomputed from the unit, but the arrows hold their own flags, so they are
    // enabled afresh after the unit has changed.
    first->EnableSelectors(m_view.get());
    for (const auto& selector : first->GetSelectors())
        EXPECT_EQ(selector->IsEnabled(), 1);
    first->DeleteSelectors();
}

TEST_F(PlacementTest, InsertIntoFreeHoleSkipsTheFirstNAcceptableHoles)
{
    CTestBolt* bolt = Add<CTestBolt>();
    for (int n : {0, 1, 2})
    {
        CTestStrip* strip = Add<CTestStrip>(3);
        // Hole 0 is taken already: the n-th free hole is hole n + 1.
        CTestBolt* taken = BoltThrough({{strip, 0}});
        (void)taken;
        // With hole 0 occupied, n = 0 gives hole 1 and n = 1 gives hole 2. For n = 2 the
        // three-hole strip has no free hole left, and the call answers 0.
        const int expected = n < 2 ? 1 : 0;
        ASSERT_EQ(strip->InsertIntoFreeHole(m_view.get(), bolt, n), expected) << n;
        if (!expected)
            continue;
        EXPECT_EQ(strip->GetHole(n + 1)->GetOccupant(), bolt) << n;
        EXPECT_TRUE(bolt->HasThroughHole(strip->GetHole(n + 1)));
        // The strip moved onto the bolt: the hole's near face at the far face
        // of what the bolt held before.
        bolt->Unhook(m_model.get());
    }
}

TEST_F(PlacementTest, FittingMovesWhatIsFastenedToThePartButNotTheScrew)
{
    CTestBolt* bolt = Add<CTestBolt>();
    Place(bolt, 2, 1, 0);
    CTestStrip* strip = Add<CTestStrip>(3);
    CTestStrip* carried = Add<CTestStrip>(3);
    Place(carried, 0, 0, CTestStrip::kThickness);
    CTestBolt* joint = BoltThrough({{strip, 2}, {carried, 2}});
    const CTriplet before = Origin(carried);
    // The strip goes to the bolt, not the bolt to the strip. The parts joined to the strip have to
    // follow, or the joint would come apart.
    ASSERT_EQ(strip->InsertIntoFreeHole(m_view.get(), bolt, 0), 1);
    // Hole 0 of the strip now sits on the bolt at its start.
    float world[16], boltMatrix[16], relative[16];
    strip->GetHole(0)->GetWorldMatrix(world);
    bolt->GetMatrix(boltMatrix);
    // This expresses the hole in the bolt's frame. Zero in elements 12 and 13 puts it on the axis,
    // and half a thickness in element 14 puts its near face at the bolt's start.
    MultiplyInverse(boltMatrix, world, relative);
    EXPECT_NEAR(relative[12], 0, 1e-5);
    EXPECT_NEAR(relative[13], 0, 1e-5);
    EXPECT_NEAR(relative[14], CTestStrip::kThickness / 2, 1e-5);
    EXPECT_NEAR(Origin(bolt).x, 2, 1e-6);
    // The other strip and the joint bolt moved by the same amount.
    const CTriplet moved = Origin(strip);
    // The strip started at x = 0, so its new x is itself the distance moved.
    EXPECT_NEAR(Origin(carried).x - before.x, moved.x - 0, 1e-5);
    EXPECT_TRUE(joint->HasThroughHole(carried->GetHole(2)));
}

TEST_F(PlacementTest, APartDraggedAlongItsBoltStopsAtThePartsThatStay)
{
    const double t = CTestStrip::kThickness;
    CTestStrip* moving = Add<CTestStrip>(1);
    CTestStrip* staying = Add<CTestStrip>(1);
    Place(staying, 0, 0, 0.3);
    CTestBolt* bolt = BoltThrough({{moving, 0}, {staying, 0}});
    m_view->SetPivotHole(moving->GetHole(0));
    ASSERT_EQ(moving->BeginDrag(m_view.get()), 1);
    CPart::CollectUnitParts(m_view->GetCurrentUnit(), nullptr);
    ASSERT_FALSE(m_view->GetCurrentUnit()->IsMoved(staying));

    // Along the bolt towards its end: it stops against the strip that stays.
    moving->Translate(m_view.get(), 2, 1.0f, moving->GetHole(0), bolt);
    EXPECT_NEAR(moving->GetHole(0)->GetFaceDepth(1), staying->GetHole(0)->GetFaceDepth(-1), 1e-5);
    // Back towards the head: it stops at the bolt's start.
    moving->Translate(m_view.get(), 2, -1.0f, moving->GetHole(0), bolt);
    EXPECT_NEAR(moving->GetHole(0)->GetFaceDepth(-1), 0, 1e-5);
    // The bolt was inserted at the near face of the first strip, at z = -t / 2, so the strip at
    // 0.3 lies at depth 0.3 + t / 2. That this still holds shows the staying strip was not pushed.
    EXPECT_NEAR(staying->GetHole(0)->GetFaceDepth(0), 0.3 + t / 2, 1e-5);
}

TEST_F(PlacementTest, PlacingOnARodUsesTheFirstRoundHoleOfALoosePart)
{
    CTestBolt* rod = Add<CTestBolt>(2.0, 1);
    Place(rod, 1, 1, 1, 90);
    CTestStrip* strip = Add<CTestStrip>(3);
    ASSERT_EQ(strip->PlaceOnRod(rod), 1);
    float world[16], m[16], relative[16];
    strip->GetHole(0)->GetWorldMatrix(world);
    rod->GetMatrix(m);
    MultiplyInverse(m, world, relative);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The hole's frame coincides with the rod's, including its quarter turn, so here the hole's
    // centre lies at the rod's start rather than its near face.
    EXPECT_TRUE(MatricesEqual(relative, identity));

    // A part held somewhere already is not moved.
    CTestBolt* holder = BoltThrough({{strip, 2}});
    (void)holder;
    Place(rod, 5, 0, 0);
    EXPECT_EQ(strip->PlaceOnRod(rod), 0);
}

TEST_F(PlacementTest, SingularMatricesLeaveTheIdentityNeverGarbage)
{
    CTestStrip* strip = Add<CTestStrip>(1);
    const float zero[16] = {};
    strip->SetMatrix(zero);
    float inverse[16];
    // A matrix of zeros has no inverse. The call reports that with 0 and still fills the output,
    // so a caller that ignores the result works on with the identity.
    EXPECT_EQ(strip->GetInverseMatrix(inverse), 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_TRUE(MatricesEqual(inverse, identity));
    strip->Rotate(m_view.get(), 90, 2, nullptr, nullptr);
    strip->Translate(m_view.get(), 1, 2.0f, nullptr, nullptr);
    float m[16];
    strip->GetMatrix(m);
    // NaN or infinity in the matrix would spread to whatever is later computed from it, so the
    // moves on a singular matrix must end in finite numbers.
    for (float v : m)
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
