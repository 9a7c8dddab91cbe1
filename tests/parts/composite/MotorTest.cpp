// What the motors and gearboxes do in a model: their pieces in order with
// their modes, entries and holes, their first frames, which arrows they and
// their pieces show, what a click selects, and the side and end tails of
// their records.

#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/Unit.h"
#include "parts/composite/CM3.h"
#include "parts/composite/Clockwork.h"
#include "platform/Archive.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Puts motors into a test model by catalogue index and compares their pieces, frames, selection,
// motion and stored record with fixed tables. A piece is named by its position in the motor's
// list, so the table in the first test is the key to the piece numbers in the later ones. The
// cases of a loop share one model and one view, which is why selection and pivot are cleared
// between checks. Arrow sets are masks of six bits, compared for exact equality.
constexpr int kAllArrows = 0x3f;
constexpr int kTurnAboutZ = 1 << 5;

// Gives null for a null part and for a part that is no composite, so tests that check the type
// assert on the result before they use it.
CCompositePart* AsMotor(CPart* part)
{
    return dynamic_cast<CCompositePart*>(part);
}

// The motor must be a composite, since the cast is not checked here. A position past the end makes
// at() throw std::out_of_range. The pointer is borrowed: the motor's list keeps the piece.
CPart* Piece(CPart* motor, size_t i)
{
    return AsMotor(motor)->GetSubParts().at(i).get();
}

class MotorTest : public CFamilyModelTest
{
protected:
    MotorTest() : CFamilyModelTest(29) {}

    // A click on the piece, with nothing selected before.
    void Click(CPart* piece)
    {
        // Clears what an earlier click left selected. Without it a motor selected through its body
        // could still count as selected after the next click, on its rod.
        m_model->Select(m_view.get(), nullptr, 1);
        piece->OnPick(m_view.get(), m_model.get(), 0, 1);
    }
    bool Selected(CPart* part) { return m_view->m_state.IsPartSelected(part); }
};

// ---- pieces ----

struct SPieceCase
{
    int index;
    // class name, attachment mode and catalogue index of each piece in order
    std::vector<const char*> names;
    std::vector<int> modes;
    // The three lists run in parallel, one entry per piece. A -1 means that the catalogue index is
    // not compared, as for the CVirtualScrew pieces.
    std::vector<int> indices;
};

TEST_F(MotorTest, PiecesComeInTheirOrderWithTheirModesAndEntries)
{
    const std::vector<SPieceCase> cases = {
        {973,
         {"CM1_A", "CM1_B", "CM1_C", "CM1_D", "CM1_E", "CM1_F", "CM1_G", "CVirtualScrew"},
         {1, 1, 1, 2, 2, 2, 2, 0},
         {973, 973, 974, 976, 975, 977, 978, -1}},
        {979,
         {"CVirtualScrew", "CVirtualScrew", "CM2_A", "CM2_A", "CM2_B", "CM2_C", "CM2_D", "CM2_E", "CM2_F",
          "CM2_H", "CM2_H", "CM2_G"},
         {0, 0, 1, 1, 1, 2, 2, 2, 0, 3, 3, 0},
         {-1, -1, 979, 979, 980, 981, 982, 983, 984, 987, 987, 985}},
        {988,
         {"CVirtualScrew", "CVirtualScrew", "CM2_2_A", "CM2_2_A", "CM2_2_B", "CM2_2_C", "CM2_2_D", "CM2_2_E",
          "CM2_2_F", "CM2_2_H", "CM2_2_H", "CM2_2_G"},
         {0, 0, 1, 1, 1, 2, 2, 2, 0, 3, 3, 0},
         {-1, -1, 988, 988, 989, 990, 991, 992, 993, 996, 996, 994}},
        {997,
         {"CM3_D", "CVirtualScrew", "CM3_A", "CM3_A", "CM3_B", "CM3_C", "CM3_E", "CM3_E"},
         {2, 0, 1, 1, 2, 1, 1, 1},
         {999, -1, 997, 997, 998, 1001, 1000, 1000}},
        {1002,
         {"CM5_D", "CM5_C", "CM5_B", "CM5_E", "CM5_A"},
         {2, 1, 1, 1, 1},
         {1006, 1005, 1004, 1007, 1002}},
        {1008,
         {"CMk2_D", "CMk2_C", "CMk2_B", "CMk2_A", "CVirtualScrew"},
         {2, 2, 1, 1, 0},
         {1012, 1011, 1010, 1008, -1}},
        {1013, {"CMR_B", "CMR_B", "CMR_C", "CMR_A"}, {2, 2, 2, 1}, {1015, 1015, 1016, 1013}},
        {927, {"C700_B", "C700_A"}, {2, 1}, {928, 927}},
        {929, {"C760_B", "C760_A"}, {2, 1}, {930, 929}},
        {931, {"C770_B", "C770_A"}, {2, 1}, {932, 931}},
    };
    for (const SPieceCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CCompositePart* motor = AsMotor(Add(c.index));
        ASSERT_NE(motor, nullptr);
        const auto& pieces = motor->GetSubParts();
        // The counts must agree before the loop indexes the case's lists by piece: a motor with
        // one piece too many would read past their ends.
        ASSERT_EQ(pieces.size(), c.names.size());
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            EXPECT_STREQ(pieces[i]->GetRuntimeClass()->m_className, c.names[i]) << "piece " << i;
            EXPECT_EQ(pieces[i]->GetAttachmentMode(), c.modes[i]) << "piece " << i;
            EXPECT_EQ(pieces[i]->GetMaster(), motor) << "piece " << i;
            if (c.indices[i] >= 0)
            {
                EXPECT_EQ(pieces[i]->GetCatalogueIndex(), c.indices[i]) << "piece " << i;
            }
        }
    }
}

TEST_F(MotorTest, AMotorWithoutAModelIsEmptyAndWeighsItsOwnWeightPlusItsPieces)
{
    const struct
    {
        int index;
        double own;
    } cases[] = {{973, 90},   {979, 316}, {988, 518}, {997, 446}, {1002, 180},
                 {1008, 100}, {1013, 70}, {927, 90},  {929, 90},  {931, 90}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        // Made but never inserted, so its list of pieces is still empty. The motor that Add
        // returns below is another one, in the model and with its pieces.
        std::unique_ptr<CPart> probe = m_model->CreatePart(c.index, true);
        ASSERT_NE(AsMotor(probe.get()), nullptr);
        EXPECT_TRUE(AsMotor(probe.get())->GetSubParts().empty());
        CPart* motor = Add(c.index);
        // The pieces' weights are asked for and summed here, so the table holds only the motor's
        // own share: for 973 that is 90 on top of its eight pieces.
        double pieces = 0;
        for (const auto& piece : AsMotor(motor)->GetSubParts())
            pieces += piece->GetWeight();
        EXPECT_DOUBLE_EQ(motor->GetWeight(), c.own + pieces);
    }
}

// The piece's catalogue index decides: piece 4 of 1002 carries the motor's own index and shows its
// colour, while piece 1 carries 1005 and shows a different one.
TEST_F(MotorTest, PiecesWithoutAnEntryTakeTheMotorsColour)
{
    CPart* m5 = Add(1002);
    EXPECT_EQ(m5->GetColour(), 0x00ffff);
    EXPECT_EQ(Piece(m5, 4)->GetColour(), 0x00ffff) << "the body";
    EXPECT_EQ(Piece(m5, 1)->GetColour(), 0x303030) << "the gear switch, entry 1005";
    // The No. 2 motor's pieces follow entries 989 to 992, its plates 988.
    CPart* m2 = Add(988);
    EXPECT_EQ(Piece(m2, 2)->GetCatalogueIndex(), 988);
    EXPECT_EQ(Piece(m2, 11)->GetColour(), 0x00c0ff) << "the pinion, entry 994";
}

// ---- first frames ----

TEST_F(MotorTest, MotorsWithAnExtraTransformStartAtItsInverse)
{
    const struct
    {
        int index;
        // Applies the expected start transform to a fresh stack. The empty body for 929 therefore
        // expects the frame of an untouched stack.
        std::function<void(CMatrixStack&)> frame;
    } cases[] = {
        {1002, [](CMatrixStack& m) { m.Translate(0, 0, 1.5f); }},
        {1013, [](CMatrixStack& m) { m.Rotate(-90, 1, 0, 0); }},
        {927, [](CMatrixStack& m) { m.Translate(0, 0, 0.5f); }},
        {931, [](CMatrixStack& m) { m.Translate(0, 0, 0.5f); }},
        {929, [](CMatrixStack&) {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* motor = Add(c.index);
        CMatrixStack stack;
        c.frame(stack);
        CFrame want;
        stack.Get(want.data());
        ExpectFramesNear(PartFrame(motor), want, 1e-6, "the motor");
        // M5's and the motors' pieces all share it; the rods of MR and of the
        // gearbox (which places nothing again) sit in their holes.
        for (const auto& piece : AsMotor(motor)->GetSubParts())
            if ((c.index != 1013 && c.index != 929) ||
                piece.get() == AsMotor(motor)->GetSubParts().back().get())
                ExpectFramesNear(PartFrame(piece.get()), want, 1e-6, piece->GetRuntimeClass()->m_className);
    }
}

// A frame is 16 numbers with the z axis in 8 to 10 and the position in 12 to 14. The test fixes
// the shaft's direction and its sideways place but leaves its depth in the hole open.
TEST_F(MotorTest, TheGeardMotorsShaftLiesInHole6OfTheTurnedBody)
{
    CPart* mr = Add(1013);
    CPart* shaft = Piece(mr, 2);
    const CFrame hole = HoleFrame(Piece(mr, 3), 6);
    const CFrame rod = PartFrame(shaft);
    // On the hole's axis, pointing along it.
    for (int i = 8; i < 11; ++i)
        EXPECT_NEAR(rod[i], hole[i], 1e-5);
    // The offset from hole to rod, projected on the hole's axis. With axis (0, 0, 1) an offset of
    // (0, 0, 2) gives 2 and the check below finds no remainder. An offset of (0.1, 0, 2) gives 2
    // as well but leaves 0.1 in x, far over the tolerance.
    const double along =
        (rod[12] - hole[12]) * hole[8] + (rod[13] - hole[13]) * hole[9] + (rod[14] - hole[14]) * hole[10];
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rod[12 + i], hole[12 + i] + along * hole[8 + i], 1e-5);
}

// ---- holes ----

TEST_F(MotorTest, SidePlatesHaveTheirHolePatterns)
{
    // M1: 12 holes, 2, 3, 6 and 7 on the lugs beyond the bend lines.
    CPart* plate = Piece(Add(973), 0);
    ASSERT_EQ(plate->GetHoles().size(), 12u);
    for (int i = 0; i < 8; ++i)
    {
        const double y = plate->GetHole(i)->GetPosition().y;
        // The pattern repeats after four holes: 5 % 4 is 1, so hole 5 is expected at 0.75, and 6 %
        // 4 is 2, so hole 6 at 1.046875. The sign of y is left open, as both edges of the plate
        // are covered.
        const bool lug = i % 4 >= 2;
        EXPECT_NEAR(std::fabs(y), lug ? 1.046875 : 0.75, 1e-12) << "hole " << i;
    }
    // Looks a hole up by its place in the part's own coordinates, not by its number. The z value
    // is ignored.
    const auto hasHoleAt = [](CPart* part, double x, double y)
    {
        for (const auto& hole : part->GetHoles())
            if (std::fabs(hole->GetPosition().x - x) < 1e-9 && std::fabs(hole->GetPosition().y - y) < 1e-9)
                return true;
        return false;
    };
    CPart* m2 = Add(979);
    EXPECT_EQ(Piece(m2, 2)->GetHoles().size(), 25u);
    EXPECT_EQ(Piece(m2, 3)->GetHoles().size(), 24u);
    // Both plates lack the hole at x = 1.75 and have its counterpart at -1.75, so in their own
    // coordinates neither pattern is the mirror image of the other.
    for (size_t i : {2u, 3u})
    {
        EXPECT_FALSE(hasHoleAt(Piece(m2, i), 1.75, -0.25));
        EXPECT_TRUE(hasHoleAt(Piece(m2, i), -1.75, -0.25));
    }
    EXPECT_EQ(Piece(m2, 2)->GetHole(23)->GetKind(), 4) << "the window";
    CPart* plate2 = Piece(Add(988), 2);
    EXPECT_EQ(plate2->GetHoles().size(), 29u);
    for (double y : {-1.0, 1.0})
    {
        EXPECT_FALSE(hasHoleAt(plate2, -2, y));
        EXPECT_TRUE(hasHoleAt(plate2, 2, y));
    }
    // The gearbox's output 12 mm above its centre.
    EXPECT_DOUBLE_EQ(Piece(Add(929), 1)->GetHole(0)->GetPosition().z, 0.47244094488188976);
}

TEST_F(MotorTest, ThePinionSitsOnTheOutputRodWithItsGrubScrews)
{
    for (int index : {979, 988})
    {
        SCOPED_TRACE(index);
        CPart* motor = Add(index);
        CPart* rod = Piece(motor, 8);
        CPart* pinion = Piece(motor, 11);
        auto* screw = dynamic_cast<CScrew*>(rod);
        ASSERT_NE(screw, nullptr);
        // One through hole owned by the pinion is enough; the rod may pass through holes of other
        // pieces too.
        bool onRod = false;
        for (CHole* hole : screw->GetThroughHoles())
            onRod |= hole->GetOwner() == pinion;
        EXPECT_TRUE(onRod);
        EXPECT_EQ(pinion->GetHole(2)->GetOccupant(), Piece(motor, 9));
        EXPECT_EQ(pinion->GetHole(3)->GetOccupant(), Piece(motor, 10));
    }
}

TEST_F(MotorTest, TheE15ROutputRodPassesBothBossesAndNoPlate)
{
    CPart* m3 = Add(997);
    auto* rod = dynamic_cast<CScrew*>(Piece(m3, 0));
    ASSERT_NE(rod, nullptr);
    std::vector<CPart*> owners;
    for (CHole* hole : rod->GetThroughHoles())
        owners.push_back(hole->GetOwner());
    // The order of the through holes is not part of the check, so both lists are sorted by
    // address. Comparing whole lists also fixes the count: a third hole, say in a plate, or the
    // same boss twice would fail.
    std::sort(owners.begin(), owners.end());
    std::vector<CPart*> bosses = {Piece(m3, 6), Piece(m3, 7)};
    std::sort(bosses.begin(), bosses.end());
    EXPECT_EQ(owners, bosses);
    // The bosses stand at z = +0.75 and -0.75 and point outwards.
    EXPECT_NEAR(PartFrame(Piece(m3, 6))[14], 0.75, 1e-6);
    EXPECT_NEAR(PartFrame(Piece(m3, 7))[14], -0.75, 1e-6);
    EXPECT_NEAR(PartFrame(Piece(m3, 7))[10], -1, 1e-6);
}

// ---- arrows and clicks ----

TEST_F(MotorTest, ArrowsFollowTheFixingHolesAndThePieceRules)
{
    CPart* mk2 = Add(1008);
    CPart* gearbox = Add(929);
    CPart* m5 = Add(1002);
    // No pivot: a last piece without a fixing hole leaves Mk2 its arrows.
    m_view->SetPivotHole(nullptr);
    EXPECT_EQ(mk2->GetEnabledArrows(m_view.get()), kAllArrows);
    EXPECT_EQ(gearbox->GetEnabledArrows(m_view.get()), kAllArrows);
    EXPECT_EQ(Piece(mk2, 2)->GetEnabledArrows(m_view.get()), kAllArrows) << "the cap";
    // Pivoting on the body's hole 0, the unit and M5 only turn about z.
    m_view->SetPivotHole(Piece(gearbox, 1)->GetHole(0));
    EXPECT_EQ(gearbox->GetEnabledArrows(m_view.get()), kTurnAboutZ);
    m_view->SetPivotHole(Piece(m5, 4)->GetHole(0));
    EXPECT_EQ(m5->GetEnabledArrows(m_view.get()), kTurnAboutZ);
    // The pivot is kept by the view and would carry over to the table below, whose masks are those
    // without a pivot.
    m_view->SetPivotHole(nullptr);

    const struct
    {
        int index;
        size_t piece;
        // The whole mask has to match: (1 << 2) | (1 << 5) is 36, so a rod offering one more arrow
        // fails just like a rod offering none.
        int arrows;
    } pieces[] = {
        {PartIndex::CM2, 8, (1 << 2) | (1 << 5)}, // 's free output rod slides and turns
        {988, 8, (1 << 2) | (1 << 5)},
        {PartIndex::CM1, 5, kTurnAboutZ}, // 's output rod, pulley and charging rod turn
                                          // only
        {PartIndex::CM1, 6, kTurnAboutZ},
        {PartIndex::CM1, 4, kTurnAboutZ},
        {1013, 0, 0},           // MR's contacts show none
        {1013, 3, kTurnAboutZ}, // and its body only turns
        {927, 0, kTurnAboutZ},
        {1002, 0, kTurnAboutZ},
    };
    for (const auto& c : pieces)
        EXPECT_EQ(Piece(Add(c.index), c.piece)->GetEnabledArrows(m_view.get()), c.arrows)
            << "index " << c.index << " piece " << c.piece;
}

// A click on a lever selects it inside its motor: the motor does not count as selected itself, yet
// it names the lever as its selected component.
TEST_F(MotorTest, LeversArePickedAloneAndTurnOnlyAboutTheirPivot)
{
    const struct
    {
        int index;
        size_t lever;
    } cases[] = {{973, 3}, {979, 5}, {979, 6}, {988, 5}, {988, 6}, {997, 4}, {1008, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index) + " piece " + std::to_string(c.lever));
        CPart* motor = Add(c.index);
        CPart* lever = Piece(motor, c.lever);
        Click(lever);
        EXPECT_FALSE(Selected(motor));
        EXPECT_EQ(motor->GetSelectedComponent(m_view.get()), lever);
        ASSERT_NE(lever->GetFixingHole(), nullptr);
        // It sits on its hidden screw.
        EXPECT_NE(lever->GetFixingHole()->GetOccupant(), nullptr);
        // The lever turns about its own fixing hole, so that hole is made the pivot before the
        // arrows are asked for. It is cleared again so that the next case starts without one.
        m_view->SetPivotHole(lever->GetFixingHole());
        EXPECT_EQ(lever->GetEnabledArrows(m_view.get()), kTurnAboutZ);
        m_view->SetPivotHole(nullptr);
        EXPECT_EQ(lever->Delete(m_view.get(), m_model.get()), 0);
    }
}

TEST_F(MotorTest, AClickOnABodySelectsTheMotorAndOneOnItsOutputTheRod)
{
    const struct
    {
        int index;
        // 1002 is listed twice because a click on piece 4 and a click on piece 1 must both select
        // the whole motor.
        size_t body, output;
    } cases[] = {{927, 1, 0},  {929, 1, 0},  {931, 1, 0}, {1002, 4, 0}, {1002, 1, 0},
                 {1008, 3, 0}, {1013, 3, 2}, {973, 2, 5}, {997, 5, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CPart* motor = Add(c.index);
        Click(Piece(motor, c.body));
        // This has to hold first, or the false after the second click would prove nothing: the
        // motor must really go from selected to not selected.
        EXPECT_TRUE(Selected(motor));
        Click(Piece(motor, c.output));
        EXPECT_FALSE(Selected(motor));
        EXPECT_EQ(motor->GetSelectedComponent(m_view.get()), Piece(motor, c.output));
        EXPECT_EQ(Piece(motor, c.output)->GetEnabledArrows(m_view.get()), kTurnAboutZ);
    }
}

TEST_F(MotorTest, MeshOutputRodsAndContactsRefuseInvertAndDelete)
{
    const struct
    {
        int index;
        size_t piece;
    } cases[] = {{927, 0}, {929, 0}, {931, 0}, {1002, 0}, {1008, 0}, {1013, 0}, {1013, 2}};
    for (const auto& c : cases)
    {
        CPart* piece = Piece(Add(c.index), c.piece);
        EXPECT_EQ(piece->CanInvert(m_view.get()), 0) << c.index;
        EXPECT_EQ(piece->Delete(m_view.get(), m_model.get()), 0) << c.index;
    }
    // The same contact has an empty mask in the arrow table, and here it answers that it cannot
    // rotate either.
    EXPECT_EQ(Piece(Add(1013), 0)->CanRotate(), 0);
}

// ---- a motor driving a gear train ----

double TurnOf(CPart* part)
{
    float m[16];
    part->GetMatrix(m);
    return std::atan2(double(m[1]), double(m[0])) * 180.0 / 3.141592653589793;
}

// Brings the difference above -180 and up to 180, so that a step over the seam of atan2 counts
// properly: 170 to -170 is -340, and adding 360 gives 20. A turn of more than half a circle cannot
// be told from the shorter one.
double TurnBetween(double from, double to)
{
    double d = to - from;
    while (d > 180.0)
        d -= 360.0;
    while (d <= -180.0)
        d += 360.0;
    return d;
}

// The motor's output rod carries a 19-tooth pinion meshing with a 57-tooth
// gear wheel on a second rod, which carries a 3 inch pulley: driving the
// output's unit turns the wheel a third as fast the other way, and the
// motor's body stays where it is.
TEST_F(MotorTest, AMotorsOutputDrivesAGearTrainAndItsWheelAtTheTrainsRatio)
{
    CPart* motor = Add(927);
    CPart* output = Piece(motor, 0);
    CPart* body = Piece(motor, 1);
    CPart* pinion = Add(149);
    ASSERT_TRUE(pinion->InsertIntoFreeHole(nullptr, output, 0));
    // The second rod parallel, an inch away: the pitch circles touch.
    CPart* rod = Add(61);
    CMatrixStack stack;
    // The pitch radii share this distance in the ratio of the teeth: 0.25 for 19 teeth and 0.75
    // for 57, together 1.
    stack.Translate(1, 0, 0);
    float m[16];
    stack.Get(m);
    rod->Transform(m);
    CPart* gear = Add(192);
    ASSERT_TRUE(gear->InsertIntoFreeHole(nullptr, rod, 0));
    CPart* wheel = Add(71);
    ASSERT_TRUE(wheel->InsertIntoFreeHole(nullptr, rod, 0));
    wheel->Translate(nullptr, 2, 1.5f, nullptr, nullptr);
    // The gear's face across the pinion's, a little along it: exactly level
    // faces leave the sense of the mesh to rounding.
    CMatrixStack level;
    // With the pinion at 0.5 and the gear at 0.2 the shift is 0.35, which puts the gear at 0.55.
    // Rod, gear and wheel all take the same shift, so they keep their places relative to each
    // other.
    level.Translate(0, 0, PartFrame(pinion)[14] - PartFrame(gear)[14] + 0.05f);
    level.Get(m);
    for (CPart* part : {rod, gear, wheel})
        part->Transform(m);
    ASSERT_NEAR(PartFrame(gear)[14], PartFrame(pinion)[14] + 0.05, 1e-5);

    CUnit* drive = m_model->NewUnit(u"Motor");
    drive->AddMaster(output);
    drive->AddMaster(pinion);
    drive->SetPivot(output);
    // The rod turns in the body's hole: the body holds still.
    drive->AddStop(body, false);
    // This unit is given no motion: only the drive unit gets one below. A turn of the wheel
    // therefore shows that the mesh of pinion and gear passed it on.
    CUnit* driven = m_model->NewUnit(u"Wheel");
    for (CPart* part : {rod, gear, wheel})
        driven->AddMaster(part);
    driven->SetPivot(rod);
    CMotionManager& motions = m_model->GetMotions();
    motions.SetMotion(0, drive);
    motions.SetMotionSpeed(0, 100.0f);
    // The motion has a pause of its own besides the one for the whole manager, and both are
    // cleared before the first tick.
    motions.SetMotionPaused(0, 0);
    motions.SetPaused(0);

    // The starting angles are kept because only differences are compared; the parts need not start
    // at zero.
    const double output0 = TurnOf(output), wheel0 = TurnOf(wheel), gear0 = TurnOf(gear);
    const CFrame bodyFrame = PartFrame(body);
    for (int tick = 0; tick < 10; ++tick)
        ASSERT_TRUE(m_model->OnTimer(m_view.get()));
    const double turned = TurnBetween(output0, TurnOf(output));
    // Without this floor a train that never moved would pass, since zero turn fits any ratio.
    EXPECT_GT(std::fabs(turned), 1.0);
    // Worked from the left in double: a turn of 30 gives -570 / 57 = -10. Grouped as (19 / 57) it
    // would be an integer division and give 0. The gear below must show the same value, as it
    // shares the rod with the wheel.
    EXPECT_NEAR(TurnBetween(wheel0, TurnOf(wheel)), -turned * 19 / 57, 1e-3);
    EXPECT_NEAR(TurnBetween(gear0, TurnOf(gear)), -turned * 19 / 57, 1e-3);
    ExpectFramesNear(PartFrame(body), bodyFrame, 1e-6, "the motor's body");
}

// ---- records ----

TEST_F(MotorTest, SideAndEndTailsSurviveTheFile)
{
    // Kept for the last comparisons: its model is written out but not replaced, so its plates can
    // be held against those read back.
    CPart* m3 = Add(997);
    Add(979);
    CArchive out(CArchive::Mode::store, CArchive::Form::file);
    out.WriteObject(m_model.get());
    const std::vector<uint8_t> bytes = out.TakeBytes();
    CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
    std::unique_ptr<CModel> model(in.ReadOwnedAs<CModel>());
    in.EndLoading();
    ASSERT_NE(model, nullptr);
    CModel& read = *model;
    read.BuildHoles();
    ASSERT_EQ(read.GetParts().size(), 2u);
    CPart* m3Read = nullptr;
    CPart* m2Read = nullptr;
    // Whatever is not 997 goes to m2Read, which works because the model holds exactly two parts.
    // Were both of the same index, one pointer would stay null and the next assertion would stop
    // the test.
    for (const auto& part : read.GetParts())
        (part->GetCatalogueIndex() == 997 ? m3Read : m2Read) = part.get();
    ASSERT_TRUE(m3Read && m2Read);
    // These casts are unchecked and rely on the piece order: 2 and 3 are the CM3_A plates, 6 and 7
    // the CM3_E bosses.
    EXPECT_EQ(static_cast<CM3_A*>(Piece(m3Read, 2))->GetSide(), 1);
    EXPECT_EQ(static_cast<CM3_A*>(Piece(m3Read, 3))->GetSide(), -1);
    EXPECT_EQ(static_cast<CM3_E*>(Piece(m3Read, 6))->GetEnd(), 0);
    EXPECT_EQ(static_cast<CM3_E*>(Piece(m3Read, 7))->GetEnd(), 1);
    // The plates' holes are placed again from the stored side.
    EXPECT_EQ(static_cast<CClockworkPlate*>(Piece(m2Read, 3))->GetSide(), -1);
    // Hole 23 tells the two plates apart: it is the window on piece 2 and a hole of kind 0 on
    // piece 3, where it is also the last of 24. A side lost in the file would show here.
    EXPECT_EQ(Piece(m2Read, 3)->GetHole(23)->GetKind(), 0);
    EXPECT_EQ(Piece(m2Read, 2)->GetHole(23)->GetKind(), 4);
    // The bent plates are bent again in opposite senses.
    ExpectSameFrames(HoleFrames(Piece(m3Read, 3)), HoleFrames(Piece(m3, 3)), "E15R plate");
    ExpectSameFrames(HoleFrames(Piece(m3Read, 2)), HoleFrames(Piece(m3, 2)), "E15R plate");
}

} // namespace
