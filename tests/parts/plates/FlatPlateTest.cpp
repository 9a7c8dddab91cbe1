// The flat plates: the half-inch grid and the slotted end columns, outline,
// constants and colours, registration, probes, Reset Bending, and what a
// damaged plate does.

#include "parts/plates/FlatPlate.h"
#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"

#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/FlatPlateCatalogue.h"
#include "parts/plates/RegisterFlatPlates.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

using FlatPlateTest = CFamilyPartTest<CFlatPlate>;

// Every flat plate with the values of its catalogue entry.
struct SPlateRow
{
    // Key of the row: the tests pass it to Make and to FindPartClassByIndex, so it has to be the
    // index the class itself answers.
    int index;
    const char* name;
    // Length runs along x and width along y, in inches, both over the outer edges and not between
    // hole centres.
    double length;
    double width;
    double thickness;
    double weight; // 0: the family's rule
    // Slot length of the holes in the first and last columns; 0 leaves them round. Holes in the
    // columns between are expected to have 0 whatever stands here.
    double endSlot;
    // Two holes to the inch each way: 5.5 by 3.5 gives 11 columns of 7, so 77.
    int holes;
    int32_t colour;
};

constexpr int32_t kRed = 0xff0000;  // "ff0000": blue, green, red digits
constexpr int32_t kCyan = 0x00ffff; // "00ffff"
// Thickness shared by the last two rows. It is compared for exact equality, so all its digits
// count.
constexpr double kInsulating = 0.06401574803149605;

// A new plate needs a row here as well as an entry in kFlatPlateIndices, since the two sizes are
// compared. Dimensions, constant weights and thicknesses are checked with EXPECT_EQ, so each
// literal must be the very double the class returns, not a rounded form of it.
const SPlateRow kRows[] = {
    {274, "C052a", 5.5, 3.5, 0.036, 54.755555555555546, 0, 77, kRed},
    {275, "C052b", 7.5, 3.5, 0.036, 0, 0, 105, kRed},
    {276, "C052c", 9.5, 3.5, 0.036, 0, 0, 133, kRed},
    {277, "C052d", 12.5, 3.5, 0.036, 0, 0, 175, kRed},
    {278, "C052f", 3.5, 3.5, 0.036, 0, 0, 49, kRed},
    {279, "C052g", 4.5, 3.5, 0.036, 0, 0, 63, kRed},
    {281, "C053a", 4.5, 2.5, 0.036, 32.0, 0.09375, 45, kRed},
    {313, "C070", 5.5, 2.5, 0.028, 48.400000000000006, 0, 55, kCyan},
    {314, "C070a", 5.5, 4.5, 0.036, 0, 0, 99, kCyan},
    {315, "C070b", 5.5, 5.5, 0.036, 0, 0, 121, kCyan},
    {316, "C070c", 7.5, 5.5, 0.036, 0, 0, 165, kCyan},
    {317, "C070d", 9.5, 5.5, 0.036, 0, 0, 209, kCyan},
    {318, "C070e", 12.5, 5.5, 0.036, 0, 0, 275, kCyan},
    {319, "C071", 3.5, 2.5, 0.036, 0, 0, 35, kCyan},
    {320, "C071a", 4.5, 4.5, 0.036, 0, 0, 81, kCyan},
    {321, "C071b", 7.5, 4.5, 0.036, 0, 0, 135, kCyan},
    {322, "C071c", 9.5, 4.5, 0.036, 0, 0, 171, kCyan},
    {323, "C071d", 12.5, 4.5, 0.036, 0, 0, 225, kCyan},
    {324, "C071e", 6.5, 4.5, 0.036, 0, 0, 117, kCyan},
    {325, "C072", 2.5, 2.5, 0.036, 22.0, 0, 25, kCyan},
    {326, "C073", 3.0, 1.5, 0.036, 15.84, 0, 18, kCyan},
    {327, "C073a", 1.0, 1.0, 0.036, 0, 0, 4, kCyan},
    {328, "C073b", 1.5, 1.0, 0.036, 0, 0, 6, kCyan},
    {329, "C073c", 2.0, 1.0, 0.036, 0, 0, 8, kCyan},
    {330, "C073d", 2.5, 1.0, 0.036, 0, 0, 10, kCyan},
    {331, "C073e", 3.0, 1.0, 0.036, 0, 0, 12, kCyan},
    {332, "C073f", 3.5, 1.0, 0.036, 0, 0, 14, kCyan},
    {333, "C073g", 4.0, 1.0, 0.036, 0, 0, 16, kCyan},
    {334, "C073h", 4.5, 1.0, 0.036, 0, 0, 18, kCyan},
    {335, "C073k", 5.5, 1.0, 0.036, 0, 0, 22, kCyan},
    {336, "C073l", 6.5, 1.0, 0.036, 0, 0, 26, kCyan},
    {337, "C073m", 7.5, 1.0, 0.036, 0, 0, 30, kCyan},
    {338, "C073n", 9.5, 1.0, 0.036, 0, 0, 38, kCyan},
    {339, "C073p", 12.5, 1.0, 0.036, 0, 0, 50, kCyan},
    {340, "C074", 1.5, 1.5, 0.036, 7.92, 0, 9, kCyan},
    {341, "C074a", 2.0, 1.5, 0.036, 0, 0, 12, kCyan},
    {342, "C074b", 2.5, 1.5, 0.036, 0, 0, 15, kCyan},
    {343, "C074c", 3.5, 1.5, 0.036, 0, 0, 21, kCyan},
    {344, "C074d", 4.5, 1.5, 0.036, 0, 0, 27, kCyan},
    {345, "C074e", 5.5, 1.5, 0.036, 0, 0, 33, kCyan},
    {346, "C074f", 6.5, 1.5, 0.036, 0, 0, 39, kCyan},
    {347, "C074g", 7.5, 1.5, 0.036, 0, 0, 45, kCyan},
    {348, "C074h", 8.5, 1.5, 0.036, 0, 0, 51, kCyan},
    {349, "C074k", 9.5, 1.5, 0.036, 0, 0, 57, kCyan},
    {350, "C074l", 10.5, 1.5, 0.036, 0, 0, 63, kCyan},
    {351, "C074m", 11.5, 1.5, 0.036, 0, 0, 69, kCyan},
    {352, "C074n", 12.5, 1.5, 0.036, 0, 0, 75, kCyan},
    {353, "C075", 7.5, 2.5, 0.036, 0, 0, 75, kCyan},
    {354, "C075a", 6.5, 2.5, 0.036, 0, 0, 65, kCyan},
    {355, "C075b", 9.5, 2.5, 0.036, 0, 0, 95, kCyan},
    {356, "C075c", 12.5, 2.5, 0.036, 0, 0, 125, kCyan},
    {862, "C510", 5.5, 2.5, kInsulating, 25.0, 0, 55, 0x2c5494},
    {863, "C511", 2.5, 2.5, kInsulating, 12.0, 0, 25, 0x2c5494},
};

TEST_F(FlatPlateTest, EveryPlateAnswersItsCatalogueConstants)
{
    // Catches a plate added to the index list but not to the table, which the loop below would
    // pass over silently. It compares sizes only, not the indices themselves.
    ASSERT_EQ(std::size(kRows), kFlatPlateIndices.size());
    for (const SPlateRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CFlatPlate* plate = Make(row.index);
        ASSERT_NE(plate, nullptr);
        EXPECT_STREQ(plate->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(plate->GetCatalogueIndex(), row.index);
        EXPECT_EQ(plate->GetLength(), row.length);
        EXPECT_EQ(plate->GetWidth(), row.width);
        EXPECT_EQ(plate->GetThickness(), row.thickness);
        // The order of the factors matters: the result is compared exactly, and multiplying in
        // another order can round the last digit differently. For C052b it is 7.5 * 2.8444 * 3.5,
        // about 74.67.
        const double weight = row.weight != 0 ? row.weight : row.length * 2.844444444444444 * row.width;
        EXPECT_EQ(plate->GetWeight(), weight);
        EXPECT_EQ(plate->GetEndSlotLength(), row.endSlot);
        EXPECT_EQ(plate->GetEndHoleInset(), 0.0);
        // GetHoleCount is the number the plate says it should have and GetHoles the list really
        // built. They are checked apart because they can differ, as they do on a probe.
        EXPECT_EQ(plate->GetHoleCount(), row.holes);
        EXPECT_EQ(plate->GetHoles().size(), size_t(row.holes));
        EXPECT_EQ(plate->GetColour(), row.colour);
        // A flat plate still owns a bend list; it is empty, not null, so callers can insert into
        // it straight away.
        ASSERT_NE(plate->GetBends(), nullptr);
        EXPECT_EQ(plate->GetBends()->GetCount(), 0);
        // No reference hole: the part frame is the plate's centre.
        EXPECT_EQ(plate->GetReferenceHole(), nullptr);
    }
}

TEST_F(FlatPlateTest, WeightsOfTheSeriesFollowTheRuleWhereNoConstantIsGiven)
{
    // 70a weighs by the rule; its neighbour 70 has its own constant.
    EXPECT_NEAR(Make(314)->GetWeight(), 70.4, 1e-12);
    // By the rule this plate would weigh 5.5 * 2.8444 * 2.5, about 39.11, so the check fails if
    // its own constant is lost.
    EXPECT_EQ(Make(313)->GetWeight(), 48.400000000000006);
    // 52a's constant is the rule's value to the last digit.
    EXPECT_NEAR(Make(274)->GetWeight(), 5.5 * 2.844444444444444 * 3.5, 1e-13);
}

TEST_F(FlatPlateTest, HolesRunColumnByColumnOverTheHalfInchGrid)
{
    // The expected grid is worked out from length and width alone, so one formula covers every
    // size in the table.
    for (const SPlateRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CFlatPlate* plate = Make(row.index);
        ASSERT_NE(plate, nullptr);
        // The cast drops nothing here: lengths and widths in the table are whole multiples of half
        // an inch, so doubling gives a whole number, such as 2.5 to 5 columns.
        const int columns = int(2 * row.length);
        const int rows = int(2 * row.width);
        // Stops before GetHole is asked for an index outside the grid if a row's hole count does
        // not fit its size.
        ASSERT_EQ(columns * rows, row.holes);
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
            {
                // Rows vary fastest. With three rows, column 2 and row 1 give hole 2 * 3 + 1 = 7.
                CHole* hole = plate->GetHole(c * rows + r);
                // The narrowest plates have two columns, so both of theirs are end columns.
                const bool end = c == 0 || c == columns - 1;
                // The grid is centred on the plate: a length of 2.5 puts the first column at -(2.5
                // - 0.5) / 2 = -1.0 and the last at 1.0. Exact comparison works because these
                // positions are multiples of a quarter inch, which a double holds without
                // rounding.
                EXPECT_EQ(hole->GetPosition().x, -(row.length - 0.5) / 2 + 0.5 * c) << "column " << c;
                EXPECT_EQ(hole->GetPosition().y, -(row.width - 0.5) / 2 + 0.5 * r) << "row " << r;
                EXPECT_EQ(hole->GetPosition().z, 0.0);
                EXPECT_EQ(hole->GetSlotLength(), end ? row.endSlot : 0.0) << "column " << c;
                EXPECT_EQ(hole->GetAngle(), 0.0);
                EXPECT_EQ(hole->GetKind(), 0);
                EXPECT_EQ(hole->IsVirtual(), 0);
                EXPECT_EQ(hole->IsVisible(), 1);
                EXPECT_EQ(hole->GetThickness(), row.thickness);
                EXPECT_FALSE(hole->GetContour().IsEmpty());
            }
    }
}

TEST_F(FlatPlateTest, TheGridsOfTheSmallAndTheSlottedPlates)
{
    CFlatPlate* square = Make(PartIndex::C073a); // 1 by 1
    ASSERT_EQ(square->GetHoles().size(), 4u);
    // In hole order: y steps first within a column, then x moves on to the next column.
    const double corners[4][2] = {{-0.25, -0.25}, {-0.25, 0.25}, {0.25, -0.25}, {0.25, 0.25}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(square->GetHole(i)->GetPosition().x, corners[i][0]) << "hole " << i;
        EXPECT_EQ(square->GetHole(i)->GetPosition().y, corners[i][1]) << "hole " << i;
    }

    CFlatPlate* wide = Make(PartIndex::C074b); // 2.5 by 1.5
    ASSERT_EQ(wide->GetHoles().size(), 15u);
    // Hole 7 is column 2 of five, row 1 of three: the middle of both, so it lies on the plate's
    // centre.
    EXPECT_EQ(wide->GetHole(7)->GetPosition().x, 0.0);
    EXPECT_EQ(wide->GetHole(7)->GetPosition().y, 0.0);
    EXPECT_EQ(wide->GetHole(0)->GetPosition().x, -1.0);
    EXPECT_EQ(wide->GetHole(14)->GetPosition().x, 1.0);

    // A whole number of inches puts no hole on the centre line.
    CFlatPlate* even = Make(PartIndex::C073); // 3 by 1.5
    // Six columns stand at 0.25, 0.75 and 1.25 on either side of the centre, so the middle pair
    // straddles it.
    for (const auto& hole : even->GetHoles())
        EXPECT_NE(hole->GetPosition().x, 0.0);

    EXPECT_EQ(Make(PartIndex::C070e)->GetHoles().size(), 275u);

    CFlatPlate* slotted = Make(PartIndex::C053a); // end columns slotted, not moved in
    // Nine columns of five: holes 0 to 4 are the first column and 40 to 44 the last. Their centres
    // stay at (4.5 - 0.5) / 2 = 2.0, so the slot lengthens the hole without shifting it.
    for (int i : {0, 1, 2, 3, 4, 40, 41, 42, 43, 44})
    {
        EXPECT_EQ(slotted->GetHole(i)->GetSlotLength(), 0.09375) << "hole " << i;
        EXPECT_EQ(std::fabs(slotted->GetHole(i)->GetPosition().x), 2.0) << "hole " << i;
    }
    for (int i = 5; i < 40; ++i)
        EXPECT_EQ(slotted->GetHole(i)->GetSlotLength(), 0.0) << "hole " << i;
}

// A plate whose end columns are slotted and moved in, as derived plates may ask.
class CInsetPlate : public CFlatPlate
{
public:
    // The set-up has to run in this constructor's body: while the base constructor runs, virtual
    // calls do not yet reach the overrides below, and the grid would not get this class's size,
    // slot and inset.
    explicit CInsetPlate(CModel* model) : CFlatPlate(model) { SetUpFromModel(model, GetHoleCount()); }
    // The index of C074b, whose length and width this class repeats, so the uninset positions are
    // those of the 2.5 by 1.5 grid.
    int GetCatalogueIndex() override { return 342; }
    double GetLength() override { return 2.5; }
    double GetWidth() override { return 1.5; }
    double GetEndSlotLength() override { return 0.125; }
    double GetEndHoleInset() override { return 0.0625; }
};

TEST_F(FlatPlateTest, AnInsetMovesTheEndColumnsTowardsTheCentre)
{
    CInsetPlate plate(m_model.get());
    ASSERT_EQ(plate.GetHoles().size(), 15u);
    for (int i = 0; i < 3; ++i)
    {
        // The inset is added on the left and taken off on the right, so both end columns move
        // inwards by a sixteenth of an inch.
        EXPECT_EQ(plate.GetHole(i)->GetPosition().x, -1.0 + 0.0625);
        EXPECT_EQ(plate.GetHole(12 + i)->GetPosition().x, 1.0 - 0.0625);
        EXPECT_EQ(plate.GetHole(12 + i)->GetSlotLength(), 0.125);
    }
    // Hole 3 opens the second column, which neither moves nor gets a slot; the gap to the first
    // column shrinks from 0.5 to 0.4375.
    EXPECT_EQ(plate.GetHole(3)->GetPosition().x, -0.5);
    EXPECT_EQ(plate.GetHole(3)->GetSlotLength(), 0.0);
}

TEST_F(FlatPlateTest, TheOutlineIsARectangleWithQuarterInchCorners)
{
    for (const SPlateRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CFlatPlate* plate = Make(row.index);
        COutline outline;
        CPointArray normals;
        plate->BuildOutline(outline, normals);
        // Four corners of five points each, and a last point that repeats the first to close the
        // loop.
        ASSERT_EQ(outline.GetSize(), 21u);
        ASSERT_EQ(normals.size(), 21u);
        const double hx = row.length / 2;
        const double hy = row.width / 2;
        for (size_t i = 0; i < 21; ++i)
        {
            const CPoint3& top = outline.m_top[i];
            // The sheet lies half above and half below z = 0, the plane in which the hole
            // positions lie.
            EXPECT_EQ(top[2], row.thickness / 2);
            EXPECT_EQ(outline.m_bottom[i][2], -row.thickness / 2);
            // On the arc of its corner, whose centre is a corner hole's.
            const double cx = top[0] >= 0 ? hx - 0.25 : -(hx - 0.25);
            const double cy = top[1] >= 0 ? hy - 0.25 : -(hy - 0.25);
            // The signs of x and y pick the corner without doubt, because no outline point comes
            // nearer to either axis than the arc centres. On the 1 by 1 plate those centres are at
            // 0.25 each way, where its four holes are.
            EXPECT_NEAR(std::hypot(top[0] - cx, top[1] - cy), 0.25, 1e-12) << "point " << i;
            EXPECT_LE(std::fabs(top[0]), hx + 1e-12);
            EXPECT_LE(std::fabs(top[1]), hy + 1e-12);
        }
        // The corner arcs end on the straight edges: points 4 and 5 span the
        // +y edge, points 14 and 15 the -y edge.
        EXPECT_NEAR(outline.m_top[4][1], hy, 1e-12);
        // From point 4 to point 5 x goes from positive to negative along the +y edge, so the
        // outline runs anticlockwise seen from +z.
        EXPECT_NEAR(outline.m_top[5][1], hy, 1e-12);
        EXPECT_NEAR(outline.m_top[4][0], hx - 0.25, 1e-12);
        EXPECT_NEAR(outline.m_top[5][0], -(hx - 0.25), 1e-12);
        EXPECT_NEAR(outline.m_top[14][1], -hy, 1e-12);
        EXPECT_NEAR(outline.m_top[15][1], -hy, 1e-12);
        // Compared exactly: the closing point must be the same as the first, not merely near it.
        EXPECT_EQ(outline.m_top[20], outline.m_top[0]);
    }
}

TEST_F(FlatPlateTest, ResetBendingLeavesABentPlateFlat)
{
    CFlatPlate* plate = Make(342);
    CBends* bends = plate->GetBends();
    // The list takes ownership of the bend, which is also given the list it belongs to.
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.25, 90.0, 0.0));
    // Shows that the plate really is bent first; otherwise the zero below would prove nothing.
    ASSERT_EQ(bends->GetCount(), 1);
    plate->CreateDefaultBends();
    // The list is fetched again through the plate, so the check does not rely on the pointer taken
    // before the reset.
    EXPECT_EQ(plate->GetBends()->GetCount(), 0);
}

TEST_F(FlatPlateTest, AProbeHasNoHolesAndNoColours)
{
    for (int index : kFlatPlateIndices)
    {
        SCOPED_TRACE(index);
        // The second argument true asks for a probe: a part that has no model but still answers
        // questions about its class.
        std::unique_ptr<CPart> probe = m_model->CreatePart(index, true);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->GetModel(), nullptr);
        EXPECT_EQ(probe->GetCatalogueIndex(), index);
        EXPECT_TRUE(probe->GetHoles().empty());
        EXPECT_EQ(probe->GetColour(), CPart::kNoColour);
        auto* plate = dynamic_cast<CFlatPlate*>(probe.get());
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->HasBends(), 0);
        // The count is there though the hole list is empty, so it cannot be taken from the list.
        // Code handed a probe must not use it as a bound for GetHole.
        EXPECT_GT(plate->GetHoleCount(), 0);
    }
}

TEST_F(FlatPlateTest, EveryPlateClassIsRegisteredForItsIndex)
{
    EXPECT_TRUE(RegisterFlatPlateClasses());
    // The second call must succeed too: registering the family again is not an error.
    EXPECT_TRUE(RegisterFlatPlateClasses());
    for (const SPlateRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        const SPartClass* entry = FindPartClassByIndex(row.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->name, row.name);
        ASSERT_NE(entry->cls, nullptr);
        EXPECT_STREQ(entry->cls->m_className, row.name);
        EXPECT_NE(entry->create, nullptr);
        // Makes the plate through its runtime class alone, with no model or index given; the
        // result belongs to the caller.
        std::unique_ptr<CObject> loaded(entry->cls->CreateObject());
        ASSERT_NE(loaded, nullptr);
        EXPECT_NE(dynamic_cast<CFlatPlate*>(loaded.get()), nullptr);
    }
    // The family's base class, offered with no create function, is refused: only the concrete
    // plates have entries.
    EXPECT_FALSE(RegisterPartClass("CFlatPlate", TV_RUNTIME_CLASS(CFlatPlate), nullptr));
}

// A plate whose record brought fewer holes than its grid.
class CDamagedPlate : public C074b
{
public:
    // Keeps the first five of the fifteen holes, a full column of three and two of the next, while
    // length and width still describe the whole grid.
    explicit CDamagedPlate(CModel* model) : C074b(model) { m_holes.resize(5); }
};

TEST_F(FlatPlateTest, PlacingHolesOnAShortHoleListSetsUpThoseThereAre)
{
    CDamagedPlate plate(m_model.get());
    // PlaceHoles must stop at the end of the list rather than at the grid's count, or it would
    // reach for holes 5 to 14.
    EXPECT_NO_THROW(plate.PlaceHoles());
    ASSERT_EQ(plate.GetHoles().size(), 5u);
    // Hole 4 is column 1, row 1: x is -1.0 + 0.5 and y is -0.5 + 0.5. A short list does not change
    // the place of the holes that remain.
    EXPECT_EQ(plate.GetHole(4)->GetPosition().x, -0.5);
    EXPECT_EQ(plate.GetHole(4)->GetPosition().y, 0.0);
}

} // namespace
