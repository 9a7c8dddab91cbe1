// Engaged parts passing motion on, the motion rows that drive units at each
// tick of the timer, and the unit's own arrows.

#include "framework/Hole.h"
#include "framework/Selector.h"
#include "generated/PartIndices.h"
#include "model/Engagement.h"
#include "model/EngagementManager.h"
#include "model/Model.h"
#include "model/Motion.h"
#include "model/MotionManager.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "tests/model/DocumentFixture.h"
#include "tests/support/TestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace
{

// The turn of a part about its own z, degrees in (-180, 180].
double TurnOf(CPart* part)
{
    // The matrix is stored column by column, so m[0] and m[1] are the x and y of the part's own x
    // axis. Their atan2 is the turn: m[0] = 0 and m[1] = 1 give 90 degrees. The figure is a turn
    // about z only while the part's z axis stays parallel to the model's.
    float m[16];
    part->GetMatrix(m);
    return std::atan2(double(m[1]), double(m[0])) * 180.0 / std::numbers::pi;
}

double ZOf(CPart* part)
{
    // Elements 12 to 14 hold the translation in this layout, so element 14 is how far the part has
    // slid along the model's z.
    float m[16];
    part->GetMatrix(m);
    return m[14];
}

// The smallest signed difference of two turns.
double TurnBetween(double from, double to)
{
    // The difference is wrapped into (-180, 180]: from 179 to -179 gives -358, and one added turn
    // makes it 2. A true turn of more than half a circle between two readings comes out as the
    // shorter one the other way, so callers must read often enough.
    double d = to - from;
    while (d > 180.0)
        d -= 360.0;
    while (d <= -180.0)
        d += 360.0;
    return d;
}

// Builds units of one gear each in the model that CJoinTest provides, so that a test needs only to
// engage the gears and start a row. The helpers return raw pointers to objects that the model and
// its managers hold.
class EngagementMotionTest : public CJoinTest
{
protected:
    // A named unit of one gear that is its master and pivot.
    CUnit* GearUnit(const char16_t* name, CTestGear*& gear, int teeth, int32_t mask = 36)
    {
        // The gear goes back through the reference, as tests need both it and its unit. The
        // default mask 36 is 0b100100, bits 2 and 5: the arrows that slide along z and turn about
        // z.
        gear = Add<CTestGear>(teeth);
        CUnit* unit = m_model->NewUnit(name);
        unit->AddMaster(gear);
        unit->SetPivot(gear);
        unit->SetArrowMask(mask);
        return unit;
    }
    CEngagement* Engage(CPart* a, CPart* b)
    {
        // The manager takes the engagement over and returns a plain pointer to it, which is good
        // only as long as the manager keeps the engagement.
        return m_model->GetEngagements().Add(std::make_unique<CEngagement>(a, b));
    }
    // Row 0 driving the unit, running, with the model not paused.
    void Drive(CUnit* unit, float speed)
    {
        // Two pauses stand in the way of a row, its own and the one of the whole model. Both must
        // be cleared here, since either one alone stops the motion.
        CMotionManager& motions = m_model->GetMotions();
        motions.SetMotion(0, unit);
        motions.SetMotionSpeed(0, speed);
        motions.SetMotionPaused(0, 0);
        motions.SetPaused(0);
    }
};

// The ratio is the driver's size over the other's, times the sign: 20 driving 40 gives 0.5, and 40
// driving 20 gives 2. Whatever cannot pass motion on (wrong direction, disabled, wrong kind,
// unusable size) has to give 0, which callers can take as no transfer.
TEST(EngagementRatioTest, RatioFollowsSizesKindsDirectionAndSign)
{
    struct SCase
    {
        const char* what;
        double size1;
        double size2;
        int32_t kind1;
        int32_t kind2;
        int32_t direction;
        int32_t enabled;
        int32_t sign;
        bool part1Drives;
        // The kind of motion the driver makes, 1 for rotation and 0 for translation. It must match
        // the engagement's kind for the driving part, or nothing is passed on.
        int kind;
        double ratio;
        // The kind of motion the other part receives. Rows that expect no transfer hold -1 here,
        // and the loop does not compare it.
        int outKind;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In the mixed rows a size is a diameter: one degree of a wheel of diameter 1 rolls off pi x 1
    // / 360, and the way back is the inverse, 360 / pi. The bad sizes stand where plain division
    // would let them through: inf / 20 is infinite, NaN / 40 is NaN and -40 / 20 is -2, yet each
    // must give 0.
    const SCase cases[] = {
        {"20 to 40, part 1 drives", 20, 40, 1, 1, 3, 1, 1, true, 1, 0.5, 1},
        {"20 to 40, part 2 drives", 20, 40, 1, 1, 3, 1, 1, false, 1, 2.0, 1},
        {"direction 1, part 2 drives", 20, 40, 1, 1, 1, 1, 1, false, 1, 0.0, -1},
        {"direction 2, part 1 drives", 20, 40, 1, 1, 2, 1, 1, true, 1, 0.0, -1},
        {"direction 2, part 2 drives", 20, 40, 1, 1, 2, 1, 1, false, 1, 2.0, 1},
        {"disabled", 20, 40, 1, 1, 3, 0, 1, true, 1, 0.0, -1},
        {"reversed", 20, 40, 1, 1, 3, 1, -1, true, 1, -0.5, 1},
        {"driver of the wrong kind", 20, 40, 1, 1, 3, 1, 1, true, 0, 0.0, -1},
        {"rotation drives translation", 1, 1, 1, 0, 3, 1, 1, true, 1, std::numbers::pi / 360, 0},
        {"translation drives rotation", 1, 1, 1, 0, 3, 1, 1, false, 0, 360 / std::numbers::pi, 1},
        {"translation drives translation", 2, 1, 0, 0, 3, 1, 1, true, 0, 2.0, 0},
        {"zero size from a file", 0, 40, 1, 1, 3, 1, 1, true, 1, 0.0, -1},
        {"negative size", 20, -40, 1, 1, 3, 1, 1, false, 1, 0.0, -1},
        {"NaN size", nan, 40, 1, 1, 3, 1, 1, true, 1, 0.0, -1},
        {"infinite size", 20, inf, 1, 1, 3, 1, 1, false, 1, 0.0, -1},
    };
    // The gears belong to no model and serve only to tell the engagement's two ends apart. Their
    // teeth do not matter, because SetSizes replaces the sizes for every case.
    CTestGear a(nullptr, 20), b(nullptr, 40);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CEngagement engagement(&a, &b);
        engagement.SetSizes(c.size1, c.size2);
        engagement.SetKinds(c.kind1, c.kind2);
        engagement.SetDirection(c.direction);
        engagement.SetEnabled(c.enabled);
        engagement.SetSign(c.sign);
        int outKind = -1;
        CPart* driver = c.part1Drives ? static_cast<CPart*>(&a) : &b;
        CPart* other = c.part1Drives ? static_cast<CPart*>(&b) : &a;
        const double ratio = engagement.GetRatio(driver, other, c.kind, &outKind);
        EXPECT_NEAR(ratio, c.ratio, 1e-12);
        EXPECT_TRUE(std::isfinite(ratio));
        // With a ratio of 0 nothing is transferred, so the out parameter has no meaning and is
        // left unchecked.
        if (c.ratio != 0.0)
        {
            EXPECT_EQ(outKind, c.outKind);
        }
    }
}

// Through the units: the transfer joins only its own pair and turns the
// driven gear by the teeth ratio, the same way about parallel axes and the
// other way about opposed ones.
TEST_F(EngagementMotionTest, AnEngagedGearTurnsByTheTeethRatioWithTheSenseOfTheAxes)
{
    CTestGear *g20 = nullptr, *g40 = nullptr;
    CUnit* driver = GearUnit(u"Driver", g20, 20);
    CUnit* driven = GearUnit(u"Driven", g40, 40);
    CEngagement* engagement = Engage(g20, g40);
    auto* stranger = Add<CTestGear>(10);

    int outKind = -1;
    // The stranger is offered together with the driven unit, so the engagement has to look at the
    // part itself: a gear outside its pair gets 0 even though that unit also owns the engaged one.
    EXPECT_EQ(engagement->TransferMotion(m_view.get(), g20, driver, stranger, driven, 1, &outKind), 0.0);
    EXPECT_DOUBLE_EQ(m_model->GetMotionTransfer(m_view.get(), g20, driver, g40, driven, 1, &outKind), 0.5);
    EXPECT_DOUBLE_EQ(m_model->GetMotionTransfer(m_view.get(), g40, driven, g20, driver, 1, &outKind), 2.0);

    const double before = TurnOf(g40);
    const double driverBefore = TurnOf(g20);
    // A unit moves once per pass and its flag remembers it. Move is called directly here, so the
    // test clears the flags first; otherwise a unit still marked from an earlier pass would not
    // follow.
    m_model->GetUnits()->ResetMoveFlags();
    ASSERT_TRUE(driver->Move(m_view.get(), CUnit::kRotation, 10.0, 2));
    // Which way a positive amount turns the gear is not fixed by this test. Only the size is
    // checked, and the signed turn that was really made then serves as the measure for the driven
    // gear.
    const double turned = TurnBetween(driverBefore, TurnOf(g20));
    EXPECT_NEAR(std::fabs(turned), 10.0, 1e-4);
    EXPECT_NEAR(TurnBetween(before, TurnOf(g40)), turned / 2, 1e-4);

    // The driven gear turned over: its axis opposes the driver's.
    float flipped[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    // This is a half turn about x: the y and z axes are negated and the x axis stays, so TurnOf
    // still reads 0 for it. The two z axes now point against each other, which turns the ratio of
    // 0.5 into -0.5.
    g40->SetMatrix(flipped);
    EXPECT_DOUBLE_EQ(m_model->GetMotionTransfer(m_view.get(), g20, driver, g40, driven, 1, &outKind), -0.5);

    // Disabled: nothing passes, the driven gear stays.
    engagement->SetEnabled(0);
    // The reading is taken again after the flip, because SetMatrix replaced the turn that the
    // first move had left.
    const double still = TurnOf(g40);
    m_model->GetUnits()->ResetMoveFlags();
    ASSERT_TRUE(driver->Move(m_view.get(), CUnit::kRotation, 10.0, 2));
    EXPECT_NEAR(TurnBetween(still, TurnOf(g40)), 0.0, 1e-6);
}

// A drives B, B drives C and C leads back to A. Unless each unit is marked once it has moved, the
// motion would run round this ring without end or reach a unit twice.
TEST_F(EngagementMotionTest, UnitsMeshingInALoopMoveOncePerPass)
{
    CTestGear *a = nullptr, *b = nullptr, *c = nullptr;
    CUnit* ua = GearUnit(u"A", a, 20);
    GearUnit(u"B", b, 40);
    GearUnit(u"C", c, 20);
    Engage(a, b);
    Engage(b, c);
    Engage(c, a);
    Drive(ua, 100.0f); // one degree a tick
    const double a0 = TurnOf(a), b0 = TurnOf(b), c0 = TurnOf(c);
    ASSERT_TRUE(m_model->OnTimer(m_view.get()));
    const double turned = TurnBetween(a0, TurnOf(a));
    EXPECT_NEAR(std::fabs(turned), 1.0, 1e-4);
    // B by A, then C by B: each once, though C also meshes with A.
    EXPECT_NEAR(TurnBetween(b0, TurnOf(b)), 0.5 * turned, 1e-4);
    // By way of B the ratio is 0.5 x 40/20 = 1, the same as 20/20 straight from A. A second move
    // of C by its direct engagement would therefore show as twice the driver's turn.
    EXPECT_NEAR(TurnBetween(c0, TurnOf(c)), turned, 1e-4);
    // Every tick is a pass of its own.
    ASSERT_TRUE(m_model->OnTimer(m_view.get()));
    // Two ticks of half a step each make one whole step since the first reading. If the flags
    // lived on from the first tick, B would still stand at half a step.
    EXPECT_NEAR(TurnBetween(b0, TurnOf(b)), turned, 1e-4);
}

// Every press has to be a pass of its own. The turns are measured from the start, so after the
// third press the driver stands at 30 degrees and B at 15; a flag left over from the first press
// would hold B at 5.
TEST_F(EngagementMotionTest, EveryKeyOfTheCurrentUnitPassesItsMotionOn)
{
    CTestGear *a = nullptr, *b = nullptr;
    CUnit* ua = GearUnit(u"A", a, 20);
    GearUnit(u"B", b, 40);
    Engage(a, b);
    m_view->SetCurrentUnit(ua);
    m_view->GetRenderState().m_handleMode = 7; // turning about z
    const double a0 = TurnOf(a), b0 = TurnOf(b);
    for (int press = 1; press <= 3; ++press)
    {
        // The flags are 0, so no Alt is held, and the key goes to the view's current unit and not
        // to a selection of parts.
        ASSERT_TRUE(m_model->OnKeyDown(0x6D, 1, 0, m_view.get())); // numpad -: 10 degrees
        const double turned = TurnBetween(a0, TurnOf(a));
        EXPECT_NEAR(std::fabs(turned), 10.0 * press, 1e-3) << "press " << press;
        EXPECT_NEAR(TurnBetween(b0, TurnOf(b)), turned / 2, 1e-3) << "press " << press;
    }
}

// The dialog is replaced by a callback that gets the fields, may change them and answers ok,
// cancel or remove. EditEngagement returns true only when the engagement is kept by OK; cancel and
// remove both return false and are told apart by the count and the modified flag.
TEST_F(EngagementMotionTest, EditingAnEngagementKeepsOrDropsItAsTheDialogEnds)
{
    auto* g20 = Add<CTestGear>(20);
    auto* g40 = Add<CTestGear>(40);
    CEngagementManager& engagements = m_model->GetEngagements();
    SEngagementFields shown;
    auto answer = [&shown](EEngagementAnswer result, auto change)
    {
        // The result and the change are copied into the returned callback, since the parameters
        // are gone once answer returns. Only shown is held by reference, so it must outlive the
        // callback.
        return [&shown, result, change](SEngagementFields& fields)
        {
            // The copy is taken before the change is applied, so shown holds what the dialog would
            // open with and not what the user made of it.
            shown = fields;
            change(fields);
            return result;
        };
    };
    auto nothing = [](SEngagementFields&) {};

    // Cancel on a new one leaves none behind.
    EXPECT_FALSE(
        engagements.EditEngagement(m_view.get(), g20, g40, answer(EEngagementAnswer::cancel, nothing)));
    EXPECT_EQ(engagements.GetCount(), 0u);
    EXPECT_TRUE(shown.isNew);
    // A new engagement offers the teeth of both gears as its sizes, in the order the parts were
    // passed.
    EXPECT_EQ(shown.size1, 20.0);
    EXPECT_EQ(shown.size2, 40.0);
    EXPECT_FALSE(m_document.m_modified);

    // OK keeps it with the dialog's values.
    auto edit = [](SEngagementFields& fields)
    {
        fields.direction = CEngagement::kFirstDrives;
        fields.reverse = true;
        fields.enabled = false;
        fields.kind2 = CEngagement::kTranslation;
        fields.size2 = 2.5;
    };
    EXPECT_TRUE(engagements.EditEngagement(m_view.get(), g20, g40, answer(EEngagementAnswer::ok, edit)));
    ASSERT_EQ(engagements.GetCount(), 1u);
    const CEngagement* kept = engagements.GetAt(0);
    EXPECT_EQ(kept->GetDirection(), CEngagement::kFirstDrives);
    EXPECT_EQ(kept->GetSign(), -1);
    EXPECT_EQ(kept->IsEnabled(), 0);
    EXPECT_EQ(kept->GetKind2(), CEngagement::kTranslation);
    EXPECT_EQ(kept->GetSize2(), 2.5);
    EXPECT_TRUE(m_document.m_modified);
    // Keeping an engagement marks the document as modified but records no undo step.
    EXPECT_TRUE(m_document.m_undoSteps.empty());

    // The same pair in the other order finds it; Delete removes it.
    m_document.m_modified = false;
    EXPECT_FALSE(
        engagements.EditEngagement(m_view.get(), g40, g20, answer(EEngagementAnswer::remove, nothing)));
    // The dialog opens with the stored engagement although the parts came in the other order. The
    // sign of -1 kept by the earlier OK comes back as the reverse box.
    EXPECT_FALSE(shown.isNew);
    EXPECT_TRUE(shown.reverse);
    EXPECT_EQ(engagements.GetCount(), 0u);
    EXPECT_TRUE(m_document.m_modified);

    // Engage asks about the first and second selected parts only.
    m_model->Select(m_view.get(), g20, 1);
    EXPECT_FALSE(m_model->Engage(m_view.get(), answer(EEngagementAnswer::ok, nothing)));
    // Mode 2 adds to the selection, so g20 stays the first part and g40 becomes the second. Before
    // this call only one part was selected and Engage had no pair to ask about.
    m_model->Select(m_view.get(), g40, 2);
    EXPECT_TRUE(m_model->Engage(m_view.get(), answer(EEngagementAnswer::ok, nothing)));
    EXPECT_EQ(engagements.GetCount(), 1u);
}

// The signed step of a tick is the row's speed times the global speed, times both directions,
// times a unit step of 0.01 degree for turning or 0.00005 inch for sliding. Both arrows may be
// enabled; a rotation arrow then decides the motion.
TEST_F(EngagementMotionTest, ARowTurnsOrSlidesItsUnitByItsSpeedAndBothDirections)
{
    struct SCase
    {
        const char* what;
        int32_t mask;
        float speed;
        int32_t direction;
        float globalSpeed;
        int32_t globalDirection;
        double turn;  // degrees
        double slide; // inches
    };
    // Speeds 144 and 7 give 144 x 7 x 0.01 = 10.08 degrees. Mask 36 has a rotation bit and turns,
    // mask 4 has only the z translation and slides, and 63 has all six arrows and still only
    // turns.
    const SCase cases[] = {
        {"turn at speed 1", 36, 1, 1, 1, 1, 0.01, 0},
        {"slide at speed 1", 4, 1, 1, 1, 1, 0, 0.00005},
        {"global backwards", 36, 1, 1, 1, -1, -0.01, 0},
        {"both backwards run forwards", 36, 1, -1, 1, -1, 0.01, 0},
        {"speeds multiply", 36, 144, 1, 7, 1, 10.08, 0},
        {"turning wins over sliding", 63, 1, 1, 1, 1, 0.01, 0},
        {"no arrow at all", 0, 1, 1, 1, 1, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestGear* gear = nullptr;
        CUnit* unit = GearUnit(u"Row", gear, 20, c.mask);
        Drive(unit, c.speed);
        CMotionManager& motions = m_model->GetMotions();
        // All cases share one motion manager, so each sets every factor again. Otherwise the
        // backwards direction of one case would carry over into the next.
        motions.SetMotionDirection(0, c.direction);
        motions.SetSpeed(c.globalSpeed);
        motions.SetDirection(c.globalDirection);
        m_document.m_modified = false;
        const double turn = TurnOf(gear);
        const double z = ZOf(gear);

        const bool moved = m_model->OnTimer(m_view.get());
        EXPECT_EQ(moved, c.turn != 0 || c.slide != 0);
        EXPECT_NEAR(TurnBetween(turn, TurnOf(gear)), c.turn, 1e-5);
        // Only the length of the slide is checked, not its sense, while the turn above is checked
        // with its sign.
        EXPECT_NEAR(std::fabs(ZOf(gear) - z), c.slide, 1e-7);
        // A tick that moves nothing leaves the document as it was.
        EXPECT_EQ(m_document.m_modified, moved);

        // Deleting the unit lets the next case start with a fresh unit under the same name in row
        // 0. The gear itself stays in the model, now driven by nothing.
        m_model->DeleteUnit(unit);
    }
}

// Each pause is tried alone while the other is off. At speed 1000 a tick would turn the gear by 10
// degrees, so a pause that failed could not hide in rounding, and the turns are compared exactly.
TEST_F(EngagementMotionTest, PausedRowsAndAPausedModelStandStill)
{
    CTestGear* gear = nullptr;
    CUnit* unit = GearUnit(u"Row", gear, 20);
    Drive(unit, 1000.0f);
    CMotionManager& motions = m_model->GetMotions();
    const double turn = TurnOf(gear);

    motions.SetPaused(1);
    EXPECT_FALSE(m_model->OnTimer(m_view.get()));
    motions.SetPaused(0);
    motions.SetMotionPaused(0, 1);
    EXPECT_FALSE(m_model->OnTimer(m_view.get()));
    EXPECT_EQ(TurnOf(gear), turn);
    EXPECT_FALSE(m_document.m_modified);
}

// Bits 0 to 2 of the mask are the translation arrows x, y, z and bits 3 to 5 the rotation arrows.
// The highest bit set in each group gives the axis, and -1 means the group has none.
TEST_F(EngagementMotionTest, TheUnitsOwnArrowsFollowItsMask)
{
    struct SCase
    {
        int32_t mask;
        int rotationAxis;
        int translationAxis;
    };
    // 0b101000 sets bits 3 and 5, so rotation takes axis 2 and not 0. 0b010001 sets bit 4 for a
    // turn about y and bit 0 for a slide along x. In -1 every bit is set, which gives axis 2 for
    // both.
    const SCase cases[] = {{0b000111, -1, 2}, {0b101000, 2, -1}, {0b010001, 1, 0}, {-1, 2, 2}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.mask);
        CUnit unit(u"U");
        unit.SetArrowMask(c.mask);
        EXPECT_EQ(unit.GetMotionAxis(CUnit::kRotation), c.rotationAxis);
        EXPECT_EQ(unit.GetMotionAxis(CUnit::kTranslation), c.translationAxis);

        m_view->GetRenderState().m_handleMode = 7;
        unit.CreateSelectors(m_view.get());
        const auto& arrows = unit.GetSelectors();
        ASSERT_EQ(arrows.size(), 6u);
        for (size_t i = 0; i < 6; ++i)
        {
            EXPECT_EQ(arrows[i]->GetType(), CUnit::kUnitArrows[i].type);
            EXPECT_EQ(arrows[i]->GetColour(), CUnit::kUnitArrows[i].colour);
            EXPECT_EQ(arrows[i]->GetSize(), CUnit::kUnitArrows[i].size);
            EXPECT_EQ(arrows[i]->IsEnabled(), (c.mask >> i) & 1) << "arrow " << i;
        }
        // Creating the arrows must leave the view's handle mode as it was, so the 7 set before the
        // call has to be there still.
        EXPECT_EQ(m_view->GetRenderState().m_handleMode, 7);

        // The dialog toggles arrows; the mask follows them.
        arrows[0]->SetEnabled(!arrows[0]->IsEnabled());
        // The mask is rebuilt from the six arrows, so higher bits are lost: -1 with arrow 0
        // switched off becomes 0x3E.
        EXPECT_EQ(unit.UpdateArrowMask(), (c.mask ^ 1) & 0x3F);
        EXPECT_EQ(unit.GetArrowMask(), (c.mask ^ 1) & 0x3F);
    }
    // Unit arrows are told from a part's by their colour.
    EXPECT_NE(CUnit::kUnitArrows[0].colour, CSelectorOwner::kArrows[0].colour);
}

TEST_F(EngagementMotionTest, TheUnitSelectsWhatItMovesAndListsItsParts)
{
    CTestBolt* bolt = Add<CTestBolt>(0.5);
    auto* strip = Add<CTestStrip>(5);
    auto* apart = Add<CTestStrip>(3);
    ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    CUnit* unit = m_model->NewUnit(u"Arm");
    unit->AddMaster(strip);
    unit->SetPivot(bolt);
    // A part outside the unit is selected first, which shows that SelectParts replaces the old
    // selection and does not add to it.
    m_model->Select(m_view.get(), apart, 1);

    unit->SelectParts(m_view.get(), m_model.get());
    const CRenderState& state = m_view->GetRenderState();
    EXPECT_TRUE(state.IsPartSelected(strip));
    EXPECT_TRUE(state.IsPartSelected(bolt));
    EXPECT_FALSE(state.IsPartSelected(apart));

    unit->AddStop(apart, true);
    std::vector<std::u16string> masters, stops;
    // The lists are out parameters. The old text shows that the pivot is overwritten, and the
    // second call shows that it is emptied when the unit has no pivot.
    std::u16string pivot = u"old";
    unit->FillDialogLists(masters, pivot, stops);
    EXPECT_EQ(masters, std::vector<std::u16string>{strip->GetDescription()});
    EXPECT_EQ(stops, std::vector<std::u16string>{apart->GetDescription()});
    EXPECT_EQ(pivot, bolt->GetDescription());
    unit->SetPivot(nullptr);
    unit->FillDialogLists(masters, pivot, stops);
    EXPECT_TRUE(pivot.empty());
}

TEST_F(EngagementMotionTest, AUnitDeletedWithItsPartLeavesEveryView)
{
    CTestGear* gear = nullptr;
    CUnit* unit = GearUnit(u"Crank", gear, 20);
    Drive(unit, 1.0f);
    // Dropping the updates of the setup leaves only those caused by the removal to be searched.
    m_document.m_updates.clear();
    ASSERT_TRUE(m_model->RemovePart(gear));
    // The views are told with the unit itself, so that each drops it.
    bool told = false;
    // The unit has left the model by now, so its pointer is used only for its address. A null
    // sender means that no view is left out of the notice.
    for (const auto& update : m_document.m_updates)
        told = told || (update.sender == nullptr && update.object == static_cast<CObject*>(unit));
    EXPECT_TRUE(told);
    EXPECT_EQ(m_model->GetUnits()->GetCount(), 0u);
    EXPECT_EQ(m_model->GetMotions().GetRowCount(), 0u);
    // RemovePart takes the part out of the model without deleting it, so the test now owns the
    // gear and has to free it.
    delete gear;
}

class GearTrainTest : public DocumentTestBase
{
};

// A unit drives two gears of other teeth counts for many ticks: the driven
// gears keep the ratio with no drift beyond float rounding, and a save and
// load in the middle goes on with the same motion, paused until released.
TEST_F(GearTrainTest, TheDrivenGearsKeepTheRatioOverManyTicksAndAcrossASave)
{
    // Loading creates parts by their class, so the test classes must be registered before the file
    // is opened.
    RegisterTestParts();
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto view = std::make_unique<CDocView>(doc);
    auto build = [&doc](int teeth, const char16_t* name)
    {
        CModel* model = doc.GetModel();
        auto* gear = new CTestGear(model, teeth);
        gear->AddToModel(model);
        CUnit* unit = model->NewUnit(name);
        unit->AddMaster(gear);
        unit->SetPivot(gear);
        return gear;
    };
    CTestGear* driver = build(20, u"Driver");
    CTestGear* big = build(40, u"Big");
    CTestGear* small = build(30, u"Small");
    CModel* model = doc.GetModel();
    model->GetEngagements().Add(std::make_unique<CEngagement>(driver, big));
    model->GetEngagements().Add(std::make_unique<CEngagement>(driver, small));
    CMotionManager& motions = model->GetMotions();
    motions.SetMotion(0, model->FindUnit(u"Driver"));
    motions.SetMotionSpeed(PartIndex::C001, 144.0f); // .44 degrees a tick
    motions.SetMotionPaused(0, 0);
    motions.SetPaused(0);

    // Unwrapped turns, tick by tick.
    struct STrack
    {
        // The sum of the signed steps, which runs on past 180 degrees where TurnOf would wrap.
        double total = 0;
        double last = 0;
    };
    // The order driver, big, small is the order of the tracks. The list is filled again in the
    // same order after loading, so that each track goes on with its own gear.
    std::vector<CTestGear*> gears = {driver, big, small};
    std::vector<STrack> tracks(3);
    for (size_t i = 0; i < 3; ++i)
        tracks[i].last = TurnOf(gears[i]);
    // The gears and tracks are captured by reference, so the same function goes on with the loaded
    // gears. A tick turns the fastest gear by 1.44 degrees, far below the half turn at which
    // TurnBetween would become ambiguous.
    auto tick = [&](CModel* ticked, CView* v)
    {
        ASSERT_TRUE(ticked->OnTimer(v));
        for (size_t i = 0; i < 3; ++i)
        {
            const double now = TurnOf(gears[i]);
            tracks[i].total += TurnBetween(tracks[i].last, now);
            tracks[i].last = now;
        }
    };
    constexpr int kTicks = 1000;
    for (int i = 0; i < kTicks / 2; ++i)
        tick(model, view.get());
    ASSERT_TRUE(doc.IsModified()) << "the turned gears are the model's state";
    ASSERT_TRUE(doc.OnSaveDocument(File("train.mdl")));

    // The view refers to the first document, and a new one is made for the reopened document.
    view.reset();
    CTolvaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(File("train.mdl")));
    CModel* loaded = reopened.GetModel();
    EXPECT_EQ(loaded->GetMotions().IsPaused(), 1) << "a loaded model starts paused";
    EXPECT_EQ(loaded->GetMotions().IsMotionPaused(0), 0) << "its rows keep their own pause";
    EXPECT_EQ(loaded->GetMotions().GetMotionSpeed(0), 144.0f);
    auto reopenedView = std::make_unique<CDocView>(reopened);
    EXPECT_FALSE(loaded->OnTimer(reopenedView.get()));

    // The same gears, found by their teeth, turned as they were saved.
    gears.clear();
    // The teeth counts are looked up in the order of the tracks, because the order of the parts in
    // the loaded model need not be that of their creation.
    for (int teeth : {20, 40, 30})
        for (const auto& part : loaded->GetParts())
            if (auto* gear = dynamic_cast<CTestGear*>(part.get()); gear && gear->m_teeth == teeth)
                gears.push_back(gear);
    ASSERT_EQ(gears.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(TurnBetween(tracks[i].last, TurnOf(gears[i])), 0.0, 1e-5);
    loaded->GetMotions().SetPaused(0);
    for (int i = kTicks / 2; i < kTicks; ++i)
        tick(loaded, reopenedView.get());

    // One tick is 144 x 0.01 = 1.44 degrees, so 1000 ticks make 1440, four full turns. The
    // tolerance of one part in a thousand is 1.44 degrees, which is one tick.
    const double turned = kTicks * 1.44;
    EXPECT_NEAR(std::fabs(tracks[0].total), turned, 1e-3 * turned);
    // The driven gears against the driver (parallel axes: the same sense),
    // within float rounding of the matrices, far less than a tick.
    EXPECT_NEAR(tracks[1].total / tracks[0].total, 0.5, 1e-5);
    EXPECT_NEAR(tracks[2].total / tracks[0].total, 20.0 / 30.0, 1e-5);
    // Big should have turned by 720 degrees. This bounds its error in degrees, where the ratio
    // above would let through about 0.014.
    EXPECT_NEAR(tracks[1].total, 0.5 * tracks[0].total, 1e-2);
}

} // namespace
