// The perforated strips: hole rows and slots, outline, constants, the formed
// strip's factory bends, registration, and what a probe or a damaged part
// does.

#include "parts/strips/Strip.h"
#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"

#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "parts/strips/RegisterStrips.h"
#include "parts/strips/StripCatalogue.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

using StripTest = CFamilyPartTest<CStrip>;

// Every catalogue strip with the values its catalogue entry gives.
struct SStripRow
{
    int index;
    const char* name;
    double length;
    double thickness;
    double weight; // 0: the family's rule
    // Counts the whole hole list, the virtual copies of slots included. C055 has 5 round holes and
    // 2 slots with 4 copies each, which makes 15.
    int holes;
    bool slotted;
};

// The rows follow no index order, because each test looks its strip up by index. Several tests
// below walk this table, so a strip without a row here goes unchecked by them.
const SStripRow kRows[] = {
    {0, "C001", 12.5, 0.048, 34.18181818181818, 25, false},
    {1, "C001a", 9.5, 0.048, 25.9768, 19, false},
    {2, "C001b", 7.5, 0.048, 20.508, 15, false},
    {3, "C001c", 24.5, 0.048, 0, 49, false},
    {4, "C001d", 18.5, 0.048, 0, 37, false},
    {5, "C001e", 6.5, 0.028, 0, 13, false},
    {6, "C001f", 15.5, 0.048, 0, 31, false},
    {7, "C001g", 8.0, 0.028, 0, 16, false},
    {8, "C001h", 8.5, 0.028, 0, 17, false},
    {9, "C001k", 10.5, 0.028, 0, 21, false},
    {10, "C002", 5.5, 0.028, 10.0, 11, false},
    {11, "C002a", 4.5, 0.028, 8.285714285714286, 9, false},
    {12, "C002c", 5.0, 0.028, 0, 10, false},
    {13, "C003", 3.5, 0.028, 6.25, 7, false},
    {14, "C003a", 4.0, 0.028, 0, 8, false},
    {15, "C004", 3.0, 0.028, 4.666666666666667, 6, false},
    {16, "C005", 2.5, 0.028, 4.161290322580645, 5, false},
    {17, "C006", 2.0, 0.028, 3.0, 5, false},
    {18, "C006a", 1.5, 0.028, 2.2857142857142856, 3, false},
    {19, "C006b", 1.0, 0.028, 0, 2, false},
    {20, "C006n", 2.0, 0.028, 0, 4, false},
    {883, "C529", 2.0, 0.027992125984251968, 0, 4, false},
    {884, "C530", 2.0, 0.006, 0.2, 4, false},
    {857, "C501", 5.5, 0.06401574803149605, 4.285714285714286, 11, false},
    {858, "C502", 2.5, 0.06401574803149605, 2.0, 5, false},
    {859, "C503", 1.5, 0.06401574803149605, 1.7142857142857142, 3, false},
    {283, "C055", 5.5, 0.028, 0, 15, true},
    {284, "C055a", 2.0, 0.028, 4.0, 5, true},
    {888, "C534", 2.0, 0.027992125984251968, 4.0, 5, true},
    {285, "C055b", 5.0, 0.028, 9.0, 13, true},
    {736, "C215", 3.0625, 0.032, 5.0, 7, true},
    {737, "C215a", 3.0625, 0.032, 5.0, 7, true},
};

TEST_F(StripTest, EveryStripAnswersItsCatalogueConstants)
{
    // Only the number of rows is compared, so a strip added to the catalogue fails here until it
    // gets a row. A wrong index is left to the loop below to find.
    ASSERT_EQ(std::size(kRows), kStripIndices.size());
    for (const SStripRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CStrip* strip = Make(row.index);
        ASSERT_NE(strip, nullptr);
        EXPECT_STREQ(strip->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(strip->GetCatalogueIndex(), row.index);
        EXPECT_EQ(strip->GetLength(), row.length);
        EXPECT_EQ(strip->GetWidth(), 0.5);
        EXPECT_EQ(strip->GetThickness(), row.thickness);
        // A zero weight falls back to length times 2.735, so C001c is expected to weigh 24.5 *
        // 2.735 = 67.0075. The comparison is exact, and C001b shows why a given weight must win:
        // the rule would make it 20.5125, not 20.508.
        const double weight = row.weight != 0 ? row.weight : row.length * 2.735;
        EXPECT_EQ(strip->GetWeight(), weight);
        EXPECT_EQ(strip->GetHoles().size(), size_t(row.holes));
        for (const auto& hole : strip->GetHoles())
            EXPECT_EQ(hole->GetThickness(), row.thickness);
    }
}

TEST_F(StripTest, PlainStripsHaveOneRoundHoleEveryHalfInch)
{
    for (const SStripRow& row : kRows)
    {
        // Slots sit off the half-inch grid and bring virtual copies along, so the formula below
        // does not hold for them. They have a layout test of their own.
        if (row.slotted)
            continue;
        SCOPED_TRACE(row.name);
        CStrip* strip = Make(row.index);
        ASSERT_NE(strip, nullptr);
        // Taken from the length and not from row.holes, because C006 lists five holes while its
        // two inches give a row of four. Its fifth, the centre hole, is off this grid and is
        // checked in the next test.
        const int rowHoles = int(2 * row.length);
        for (int i = 0; i < rowHoles; ++i)
        {
            CHole* hole = strip->GetHole(i);
            // The row is centred on the origin with its end holes a quarter inch from the ends.
            // For C001 that is -(12.5 - 0.5) / 2 = -6.0 for hole 0 and +6.0 for hole 24. Such
            // quarters and halves are exact in binary, so plain equality is enough.
            EXPECT_EQ(hole->GetPosition().x, -(row.length - 0.5) / 2 + 0.5 * i) << "hole " << i;
            EXPECT_EQ(hole->GetPosition().y, 0.0);
            EXPECT_EQ(hole->GetSlotLength(), 0.0);
            EXPECT_EQ(hole->GetKind(), 0);
            EXPECT_EQ(hole->IsVirtual(), 0);
            EXPECT_EQ(hole->IsVisible(), 1);
            EXPECT_FALSE(hole->GetContour().IsEmpty());
        }
    }
}

TEST_F(StripTest, ShortLongAndCentreHoleStrips)
{
    CStrip* inch = Make(PartIndex::C006b);
    ASSERT_EQ(inch->GetHoles().size(), 2u);
    EXPECT_EQ(inch->GetHole(0)->GetPosition().x, -0.25);
    EXPECT_EQ(inch->GetHole(1)->GetPosition().x, 0.25);

    CStrip* longest = Make(PartIndex::C001c);
    ASSERT_EQ(longest->GetHoles().size(), 49u);
    EXPECT_EQ(longest->GetHole(0)->GetPosition().x, -12.0);
    // With an odd number of holes the middle one falls on the origin: -12.0 + 0.5 * 24 = 0.
    EXPECT_EQ(longest->GetHole(24)->GetPosition().x, 0.0);
    EXPECT_EQ(longest->GetHole(48)->GetPosition().x, 12.0);

    CStrip* centre = Make(PartIndex::C006); // the centre hole comes after the row
    ASSERT_EQ(centre->GetHoles().size(), 5u);
    const double row[] = {-0.75, -0.25, 0.25, 0.75, 0.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(centre->GetHole(i)->GetPosition().x, row[i]) << "hole " << i;
    EXPECT_EQ(centre->HasCentreHole(), 1);

    // As long as C006 and with the same row of four, so the centre hole is the only difference in
    // the two hole lists.
    CStrip* noCentre = Make(PartIndex::C006n);
    ASSERT_EQ(noCentre->GetHoles().size(), 4u);
    EXPECT_EQ(noCentre->HasCentreHole(), 0);
}

// A strip whose +x end hole is a slot: only that hole gets it.
class CEndSlotStrip : public CStrip
{
public:
    // The set-up has to run in this constructor's body. While the CStrip constructor runs, virtual
    // calls do not yet reach this class, so the length and end slot overridden below would not be
    // used.
    explicit CEndSlotStrip(CModel* model) : CStrip(model) { SetUpFromModel(model, GetHoleCount()); }
    // Borrows the index of C006n, the two-inch strip without a centre hole, so the last hole in
    // the list is also the one at the +x end.
    int GetCatalogueIndex() override { return 20; }
    double GetLength() override { return 2.0; }
    double GetEndSlotLength() override { return 0.25; }
};

TEST_F(StripTest, AnEndSlotGoesToThePlusXEndHoleOnly)
{
    CEndSlotStrip strip(m_model.get());
    ASSERT_EQ(strip.GetHoles().size(), 4u);
    EXPECT_EQ(strip.GetHole(0)->GetSlotLength(), 0.0);
    EXPECT_EQ(strip.GetHole(1)->GetSlotLength(), 0.0);
    EXPECT_EQ(strip.GetHole(2)->GetSlotLength(), 0.0);
    // The last of the four holes is the +x end: -(2.0 - 0.5) / 2 + 0.5 * 3 = 0.75.
    EXPECT_EQ(strip.GetHole(3)->GetSlotLength(), 0.25);
    EXPECT_EQ(strip.GetHole(3)->GetPosition().x, 0.75);
}

TEST_F(StripTest, SlottedStripsLayOutRoundHolesThenSlotsWithTheirCopies)
{
    struct SHoleWant
    {
        double x;
        // Zero stands for a round hole.
        double slot;
        // 1 for the copies that follow a slot in the list. They repeat its position and length.
        int isVirtual;
    };
    struct SCase
    {
        int index;
        const char* name;
        std::vector<SHoleWant> holes;
    };
    // An inch-long slot is followed by four copies and a half-inch slot by two. The order matters,
    // since the holes are compared by index: round holes first, then each slot directly before its
    // own copies.
    const SHoleWant slot10{-1.0, 1.0, 0}, copy10{-1.0, 1.0, 1};
    const SHoleWant slot10b{1.0, 1.0, 0}, copy10b{1.0, 1.0, 1};
    const std::vector<SHoleWant> twoInch = {
        {-0.75, 0, 0}, {-0.25, 0, 0}, {0.5, 0.5, 0}, {0.5, 0.5, 1}, {0.5, 0.5, 1}};
    // One round hole in the middle and two slots with two copies each give 1 + 2 * 3 = 7 entries.
    // The slots therefore start at holes 1 and 4, which the bend test below relies on.
    const std::vector<SHoleWant> formed = {{0, 0, 0},          {-1.03125, 0.5, 0}, {-1.03125, 0.5, 1},
                                           {-1.03125, 0.5, 1}, {1.03125, 0.5, 0},  {1.03125, 0.5, 1},
                                           {1.03125, 0.5, 1}};
    const SCase cases[] = {
        {283,
         "C055",
         {{-2.5, 0, 0},
          {-2.0, 0, 0},
          {0, 0, 0},
          {2.0, 0, 0},
          {2.5, 0, 0},
          slot10,
          copy10,
          copy10,
          copy10,
          copy10,
          slot10b,
          copy10b,
          copy10b,
          copy10b,
          copy10b}},
        {284, "C055a", twoInch},
        {888, "C534", twoInch},
        {285,
         "C055b",
         {{-2.25, 0, 0},
          {-0.75, 0, 0},
          {0.75, 0, 0},
          {2.25, 0, 0},
          {-1.5, 0.5, 0},
          {-1.5, 0.5, 1},
          {-1.5, 0.5, 1},
          {0, 0.5, 0},
          {0, 0.5, 1},
          {0, 0.5, 1},
          {1.5, 0.5, 0},
          {1.5, 0.5, 1},
          {1.5, 0.5, 1}}},
        {736, "C215", formed},
        {737, "C215a", formed},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStrip* strip = Make(c.index);
        // Must stop this test on a mismatch, because the loop indexes both lists by the expected
        // size.
        ASSERT_EQ(strip->GetHoles().size(), c.holes.size());
        for (size_t i = 0; i < c.holes.size(); ++i)
        {
            CHole* hole = strip->GetHole(int(i));
            EXPECT_EQ(hole->GetPosition().x, c.holes[i].x) << "hole " << i;
            EXPECT_EQ(hole->GetPosition().y, 0.0) << "hole " << i;
            EXPECT_EQ(hole->GetSlotLength(), c.holes[i].slot) << "hole " << i;
            EXPECT_EQ(hole->IsVirtual(), c.holes[i].isVirtual) << "hole " << i;
            EXPECT_EQ(hole->GetKind(), 0) << "hole " << i;
            EXPECT_EQ(hole->GetThickness(), strip->GetThickness()) << "hole " << i;
        }
    }
}

TEST_F(StripTest, TheFormedStripHasSevenHolesAlthoughItsLengthGivesSix)
{
    CStrip* formed = Make(736);
    // Twice 3.0625 is 6.125, cut down to 6. For this strip the count from the length and the size
    // of the real list differ, so neither can stand in for the other.
    EXPECT_EQ(formed->GetHoleCount(), 6);
    EXPECT_EQ(formed->GetHoles().size(), 7u);
}

TEST_F(StripTest, EveryOutlineIsARoundEndedBarOfTwentyOnePointPairs)
{
    for (const SStripRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CStrip* strip = Make(row.index);
        COutline outline;
        CPointArray normals;
        strip->BuildOutline(outline, normals);
        // These three checks end the test on a wrong size, because the loops below index all three
        // arrays up to 20.
        ASSERT_EQ(outline.GetSize(), 21u);
        ASSERT_EQ(outline.m_bottom.size(), 21u);
        ASSERT_EQ(normals.size(), 21u);
        const double half = row.length / 2;
        for (size_t i = 0; i < 21; ++i)
        {
            const CPoint3& top = outline.m_top[i];
            EXPECT_EQ(top[2], row.thickness / 2);
            EXPECT_EQ(outline.m_bottom[i][2], -row.thickness / 2);
            EXPECT_EQ(outline.m_bottom[i][0], top[0]);
            EXPECT_EQ(outline.m_bottom[i][1], top[1]);
            // Every point lies on one of the two end semicircles.
            const double cx = top[0] >= 0 ? half - 0.25 : -(half - 0.25);
            // The radius is half the 0.5 width, and each end's centre lies that far inside the
            // tip. For C006 half is 1.0, so the centres are at -0.75 and +0.75, and the sign of x
            // picks which one a point belongs to.
            EXPECT_NEAR(std::hypot(top[0] - cx, top[1]), 0.25, 1e-12) << "point " << i;
            EXPECT_NEAR(std::hypot(normals[i][0], normals[i][1]), 1.0, 1e-12);
        }
        // (L/2, 0) first, next to last and as the closing copy; (-L/2, 0) twice in a row.
        for (size_t i : {size_t(0), size_t(19), size_t(20)})
        {
            EXPECT_NEAR(outline.m_top[i][0], half, 1e-12) << "point " << i;
            EXPECT_NEAR(outline.m_top[i][1], 0.0, 1e-12) << "point " << i;
        }
        for (size_t i : {size_t(9), size_t(10)})
        {
            EXPECT_NEAR(outline.m_top[i][0], -half, 1e-12) << "point " << i;
            EXPECT_NEAR(outline.m_top[i][1], 0.0, 1e-12) << "point " << i;
        }
    }
}

TEST_F(StripTest, ATwoInchStripsStraightEdgesRunFromMinusToPlusThreeQuarters)
{
    CStrip* strip = Make(17);
    COutline outline;
    CPointArray normals;
    strip->BuildOutline(outline, normals);
    // The points form four quarter circles of five, 22.5 degrees apart: 0 to 4 and 15 to 19 at +x,
    // 5 to 9 and 10 to 14 at -x. Point 20 closes the loop. Each quarter holds both its end angles,
    // which is why the tips appear twice.
    ASSERT_EQ(outline.GetSize(), 21u);
    // The straight edges join point 4 (90 degrees at +x) to point 5 (its
    // mirror at -x), and point 14 to point 15 on the other side.
    EXPECT_NEAR(outline.m_top[4][0], 0.75, 1e-12);
    EXPECT_NEAR(outline.m_top[4][1], 0.25, 1e-12);
    EXPECT_NEAR(outline.m_top[5][0], -0.75, 1e-12);
    EXPECT_NEAR(outline.m_top[5][1], 0.25, 1e-12);
    EXPECT_NEAR(outline.m_top[14][0], -0.75, 1e-12);
    EXPECT_NEAR(outline.m_top[14][1], -0.25, 1e-12);
    EXPECT_NEAR(outline.m_top[15][0], 0.75, 1e-12);
    EXPECT_NEAR(outline.m_top[15][1], -0.25, 1e-12);
    // Counter-clockwise seen from +z: the signed area is positive, a 1.5 by
    // 0.5 rectangle and two semicircles of eight 22.5-degree chords each.
    double area = 0;
    // The sum gives twice the signed area. Point 20 repeats point 0, so the last edge is already
    // in the list and the index needs no wrap-around.
    for (size_t i = 0; i + 1 < outline.GetSize(); ++i)
        area += outline.m_top[i][0] * outline.m_top[i + 1][1] - outline.m_top[i + 1][0] * outline.m_top[i][1];
    // Each chord and the end's centre span a triangle of half the radius squared times sin(22.5
    // degrees), and eight of them come to about 0.0957. Two ends and the 0.75 rectangle make about
    // 0.9413, slightly less than with true arcs.
    const double endArea = 8 * 0.5 * 0.25 * 0.25 * std::sin(std::numbers::pi / 8);
    EXPECT_NEAR(area / 2, 1.5 * 0.5 + 2 * endArea, 1e-9);
}

// The frame of hole i in the model's coordinates.
std::array<float, 16> WorldFrame(CPart* part, int i)
{
    // The checks below read this array column by column: elements 8 to 10 are the hole's axis and
    // 12 to 14 its position.
    std::array<float, 16> m;
    part->GetHole(i)->GetWorldMatrix(m.data());
    return m;
}

TEST_F(StripTest, TheFormedStripIsCurvedThroughOneHundredAndTwentyDegrees)
{
    CStrip* formed = Make(736);
    CBends* bends = formed->GetBends();
    ASSERT_NE(bends, nullptr);
    ASSERT_EQ(bends->GetCount(), 11);
    // Sorted by offset: the five lines before the bend, the bend, five after.
    CBend* bend = bends->GetAt(5)->GetMasterBend();
    // The middle entry is its own master, and every other line points back to it. The line index
    // then counts from -5 to 5 with the bend itself at 0.
    ASSERT_EQ(bends->GetAt(5), bend);
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ(bends->GetAt(i)->GetMasterBend(), bend) << "entry " << i;
        EXPECT_EQ(bends->GetAt(i)->GetLineIndex(), i - 5) << "entry " << i;
        if (i > 0)
        {
            EXPECT_LT(bends->GetAt(i - 1)->GetOffset(), bends->GetAt(i)->GetOffset()) << "entry " << i;
        }
    }
    EXPECT_EQ(bend->GetExtraLines(), 9);
    EXPECT_NEAR(bend->GetAngle(), 120.0, 1e-5);
    EXPECT_NEAR(bend->GetSpacing(), 3.0625 / 10, 1e-6);
    EXPECT_NEAR(bend->GetTilt(), 0.0, 1e-6);
    // Direction 180 is normalised to 0 with the (nil) offset negated: the +x
    // side is the bent side, and with nine extra lines the bend's own line is
    // not drawn while the ten others each turn a tenth.
    EXPECT_NEAR(bend->GetDirection(), 0.0, 1e-6);
    EXPECT_NEAR(bend->GetOffset(), 0.0, 1e-6);
    EXPECT_EQ(bend->IsLineDrawn(), 0);
    EXPECT_NEAR(bend->GetLineAngle(), 12.0, 1e-5);
    // The ten drawn lines lie at half-odd multiples of the spacing, from 0.5 to 4.5 on either
    // side. The outermost are at about 1.378, half a spacing inside the strip's ends at 1.53125.
    EXPECT_NEAR(bends->GetAt(0)->GetOffset(), -4.5 * 0.30625, 1e-6);
    EXPECT_NEAR(bends->GetAt(10)->GetOffset(), 4.5 * 0.30625, 1e-6);

    // The part is placed on its centre hole, so hole 0's frame is the part's.
    const auto centre = WorldFrame(formed, 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(centre[size_t(k)], identity[k], 1e-5) << "element " << k;
    // Three lines lie between the centre and each slot: each slot's axis is
    // turned 36 degrees, towards the centre of the curve on +z, and the two
    // slots mirror each other about the centre.
    const auto minus = WorldFrame(formed, 1);
    const auto plus = WorldFrame(formed, 4);
    // On each side the lines are at about 0.153, 0.459, 0.766 and 1.072, and the slot is at
    // 1.03125, so it lies beyond three of them. Three turns of 12 degrees give the 36, whose
    // cosine is the z part of the slot's turned axis.
    EXPECT_NEAR(minus[10], std::cos(36 * std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(plus[10], std::cos(36 * std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(minus[8], -plus[8], 1e-5);
    // The negative x part means that the axis of the +x slot leans back towards the middle. The -x
    // slot leans the opposite way by the same amount.
    EXPECT_NEAR(plus[8], -std::sin(36 * std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(minus[12], -plus[12], 1e-5);
    EXPECT_NEAR(minus[14], plus[14], 1e-5);
    // Bending lifts the slot out of the flat plane and draws it inwards, so z must grow while x
    // falls below its flat value of 1.03125.
    EXPECT_GT(plus[14], 0.1f);
    EXPECT_LT(plus[12], 1.03125f);
    // The copies share their slot's frame.
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_EQ(WorldFrame(formed, 2)[size_t(k)], minus[size_t(k)]);
        EXPECT_EQ(WorldFrame(formed, 6)[size_t(k)], plus[size_t(k)]);
    }

    // Reset Bending makes the same bend again rather than a second one.
    formed->CreateDefaultBends();
    // A second bend with its lines would raise the count above 11.
    EXPECT_EQ(formed->GetBends()->GetCount(), 11);

    // C215a has the size and holes of C215 but comes flat. It still has a bend list, only an empty
    // one, so callers must look at the count and not just at the pointer.
    CStrip* flat = Make(737);
    ASSERT_NE(flat->GetBends(), nullptr);
    EXPECT_EQ(flat->GetBends()->GetCount(), 0);
}

TEST_F(StripTest, AProbeHasNoHolesAndNoBends)
{
    for (int index : kStripIndices)
    {
        SCOPED_TRACE(index);
        // The probe belongs to the caller and not to the model that made it, which is why it
        // reports no model and is destroyed at the end of each turn.
        std::unique_ptr<CPart> probe = m_model->CreatePart(index, true);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->GetModel(), nullptr);
        EXPECT_EQ(probe->GetCatalogueIndex(), index);
        EXPECT_TRUE(probe->GetHoles().empty());
        auto* strip = dynamic_cast<CStrip*>(probe.get());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->HasBends(), 0);
        // The probe still answers the questions a fit asks of it.
        EXPECT_GT(strip->GetLength(), 0.0);
        // With no holes there is nothing to refer to, so code that takes the reference hole of a
        // probe must be ready for null.
        EXPECT_EQ(strip->GetReferenceHole(), nullptr);
    }
}

TEST_F(StripTest, EveryStripClassIsRegisteredForItsIndex)
{
    EXPECT_TRUE(RegisterStripClasses());
    // Again: harmless.
    EXPECT_TRUE(RegisterStripClasses());
    for (const SStripRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        const SPartClass* entry = FindPartClassByIndex(row.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->name, row.name);
        ASSERT_NE(entry->cls, nullptr);
        EXPECT_STREQ(entry->cls->m_className, row.name);
        EXPECT_NE(entry->create, nullptr);
        // Documents create the class by name with the default constructor.
        std::unique_ptr<CObject> loaded(entry->cls->CreateObject());
        ASSERT_NE(loaded, nullptr);
        EXPECT_NE(dynamic_cast<CStrip*>(loaded.get()), nullptr);
    }
    // The family's base class is no catalogue part. Registering it under its own name, without a
    // create function, is expected to be refused.
    EXPECT_FALSE(RegisterPartClass("CStrip", TV_RUNTIME_CLASS(CStrip), nullptr));
}

// A strip whose record brought fewer holes than its layout.
class CDamagedStrip : public C001
{
public:
    // Only the hole list is cut down. The length stays 12.5, so the layout still asks for 25 holes
    // when three are left.
    explicit CDamagedStrip(CModel* model) : C001(model) { m_holes.resize(3); }
};

TEST_F(StripTest, PlacingHolesOnAShortHoleListSetsUpThoseThereAre)
{
    CDamagedStrip strip(m_model.get());
    EXPECT_NO_THROW(strip.PlaceHoles());
    EXPECT_EQ(strip.GetHoles().size(), 3u);
    // The three remaining holes keep their places at the -x end of the full row and are not
    // centred anew: -6.0 + 0.5 * 2 = -5.0.
    EXPECT_EQ(strip.GetHole(2)->GetPosition().x, -5.0);
}

} // namespace
