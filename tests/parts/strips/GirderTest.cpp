// Angle, narrow and obtuse angle girders, girder brackets and flat girders:
// constants, hole stations and rows, outlines, the factory bend that the
// angle girders make again with their holes, and the flat girders' frame.

#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/strips/AngleGirder.h"
#include "parts/strips/FlatGirder.h"

#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "model/Model.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"

namespace
{

using GirderTest = CFamilyPartTest<CBendPart>;

// The kind chooses the expected constants in Want and, through IsFlat, whether a girder must be
// bendable and which way its round holes are turned.
enum class EKind
{
    angle,
    narrow,
    obtuse,
    bracket,
    flat,
    narrowFlat
};

// One catalogue class with what it must answer. The index makes the part, and the name is compared
// with the runtime class name, so a class registered under a neighbour's index is caught.
struct SGirderRow
{
    int index;
    const char* name;
    EKind kind;
    // In inches and a multiple of a half, so twice the length is a whole number of hole stations:
    // 5.5 gives 11.
    double length;
    double weight; // 0: the family's rule
};

// One row for each index of the angle girder and flat girder tables; the first test compares the
// totals, so a class added to either table needs a row here. Weights are compared exactly, which
// is why they are written out to the last digit or as a product.
const SGirderRow kRows[] = {
    {21, "C007", EKind::angle, 24.5, 88.72972972972973},
    {22, "C007a", EKind::angle, 18.5, 67.0},
    {23, "C007b", EKind::angle, 15.5, 0},
    {24, "C007c", EKind::angle, 21.5, 0},
    {25, "C007d", EKind::angle, 36.5, 0},
    {26, "C008", EKind::angle, 12.5, 46.666666666666664},
    {27, "C008a", EKind::angle, 9.5, 34.4054054054054},
    {28, "C008b", EKind::angle, 7.5, 27.16216216216216},
    {29, "C008c", EKind::angle, 6.5, 0},
    {30, "C008d", EKind::angle, 8.5, 0},
    {31, "C008e", EKind::angle, 10.5, 0},
    {32, "C008f", EKind::angle, 11.5, 0},
    {33, "C008g", EKind::angle, 4.0, 0},
    {34, "C009", EKind::angle, 5.5, 21.5},
    {35, "C009a", EKind::angle, 4.5, 16.2972972972973},
    {36, "C009b", EKind::angle, 3.5, 12.675675675675675},
    {37, "C009c", EKind::angle, 3.0, 10.864864864864865},
    {38, "C009d", EKind::angle, 2.5, 9.054054054054054},
    {39, "C009e", EKind::angle, 2.0, 7.243243243243243},
    {40, "C009f", EKind::angle, 1.5, 5.4324324324324325},
    {41, "C009l", EKind::angle, 1.0, 3.6216216216216215},
    {805, "C275", EKind::narrow, 1.0, 0},
    {806, "C275a", EKind::narrow, 1.5, 0},
    {807, "C275b", EKind::narrow, 2.0, 0},
    {808, "C275c", EKind::narrow, 2.5, 0},
    {809, "C275d", EKind::narrow, 3.0, 0},
    {810, "C275e", EKind::narrow, 3.5, 0},
    {811, "C275f", EKind::narrow, 4.0, 0},
    {812, "C275g", EKind::narrow, 4.5, 0},
    {813, "C275h", EKind::narrow, 5.5, 0},
    {814, "C275j", EKind::narrow, 6.5, 0},
    {815, "C275k", EKind::narrow, 7.5, 0},
    {816, "C275l", EKind::narrow, 8.5, 0},
    {817, "C275m", EKind::narrow, 9.5, 0},
    {818, "C275n", EKind::narrow, 10.5, 0},
    {819, "C275p", EKind::narrow, 11.5, 0},
    {820, "C275q", EKind::narrow, 12.5, 0},
    {821, "C275r", EKind::narrow, 15.5, 0},
    {822, "C275s", EKind::narrow, 18.5, 0},
    {823, "C275t", EKind::narrow, 24.5, 0},
    {824, "C275u", EKind::narrow, 36.5, 0},
    {777, "C242", EKind::obtuse, 1.0, 0},
    {778, "C242a", EKind::obtuse, 1.5, 0},
    {779, "C242b", EKind::obtuse, 2.0, 0},
    {780, "C242c", EKind::obtuse, 2.5, 0},
    {781, "C242d", EKind::obtuse, 3.0, 0},
    {782, "C242e", EKind::obtuse, 3.5, 0},
    {783, "C242f", EKind::obtuse, 4.0, 0},
    {784, "C242g", EKind::obtuse, 4.5, 0},
    {785, "C242h", EKind::obtuse, 5.5, 0},
    {786, "C242k", EKind::obtuse, 6.5, 0},
    {787, "C242l", EKind::obtuse, 7.5, 0},
    {788, "C242m", EKind::obtuse, 8.5, 0},
    {789, "C242n", EKind::obtuse, 9.5, 0},
    {790, "C242p", EKind::obtuse, 10.5, 0},
    {791, "C242q", EKind::obtuse, 12.5, 0},
    {792, "C242r", EKind::obtuse, 15.5, 0},
    {793, "C242s", EKind::obtuse, 18.5, 0},
    {794, "C242t", EKind::obtuse, 24.5, 0},
    {795, "C242u", EKind::obtuse, 36.5, 0},
    {566, "C161", EKind::bracket, 2.0, 0},
    {567, "C161a", EKind::bracket, 1.0, 0},
    {568, "C161b", EKind::bracket, 1.5, 0},
    {569, "C161c", EKind::bracket, 2.5, 0},
    {570, "C161d", EKind::bracket, 3.0, 0},
    {571, "C161e", EKind::bracket, 3.5, 0},
    {572, "C161f", EKind::bracket, 4.0, 0},
    {573, "C161g", EKind::bracket, 4.5, 0},
    {574, "C161h", EKind::bracket, 5.5, 0},
    {575, "C161k", EKind::bracket, 6.5, 0},
    {576, "C161l", EKind::bracket, 7.5, 0},
    {577, "C161m", EKind::bracket, 8.5, 0},
    {578, "C161n", EKind::bracket, 9.5, 0},
    {579, "C161p", EKind::bracket, 10.5, 0},
    {580, "C161q", EKind::bracket, 11.5, 0},
    {581, "C161r", EKind::bracket, 12.5, 0},
    {582, "C161s", EKind::bracket, 15.5, 0},
    {583, "C161t", EKind::bracket, 18.5, 0},
    {584, "C161u", EKind::bracket, 24.5, 0},
    {418, "C103", EKind::flat, 5.5, 20.68},
    {419, "C103a", EKind::flat, 9.5, 35.72},
    {420, "C103b", EKind::flat, 12.5, 47.0},
    {421, "C103c", EKind::flat, 4.5, 16.919999999999998},
    {422, "C103d", EKind::flat, 3.5, 13.16},
    {423, "C103e", EKind::flat, 3.0, 11.28},
    {424, "C103f", EKind::flat, 2.5, 9.399999999999999},
    {425, "C103g", EKind::flat, 2.0, 7.52},
    {426, "C103h", EKind::flat, 1.5, 5.64},
    {427, "C103k", EKind::flat, 7.5, 28.2},
    {428, "C103l", EKind::flat, 1.0, 3.76 * 1.0},
    {429, "C103m", EKind::flat, 4.0, 0},
    {430, "C103n", EKind::flat, 6.5, 0},
    {431, "C103p", EKind::flat, 8.5, 0},
    {432, "C103q", EKind::flat, 10.5, 0},
    {433, "C103r", EKind::flat, 24.5, 3.76 * 24.5},
    {434, "C103s", EKind::flat, 36.5, 0},
    {435, "C103t", EKind::flat, 18.5, 3.76 * 18.5},
    {436, "C103u", EKind::flat, 15.5, 0},
    {860, "C507", EKind::flat, 2.5, 4.800000000000001},
    {861, "C508", EKind::flat, 1.5, 2.88},
    {825, "C280", EKind::narrowFlat, 1.0, 0},
    {826, "C280a", EKind::narrowFlat, 1.5, 0},
    {827, "C280b", EKind::narrowFlat, 2.0, 0},
    {828, "C280c", EKind::narrowFlat, 2.5, 0},
    {829, "C280d", EKind::narrowFlat, 3.0, 0},
    {830, "C280e", EKind::narrowFlat, 3.5, 0},
    {831, "C280f", EKind::narrowFlat, 4.0, 0},
    {832, "C280g", EKind::narrowFlat, 4.5, 0},
    {833, "C280h", EKind::narrowFlat, 5.5, 0},
    {834, "C280j", EKind::narrowFlat, 6.5, 0},
    {835, "C280k", EKind::narrowFlat, 7.5, 0},
    {836, "C280l", EKind::narrowFlat, 8.5, 0},
    {837, "C280m", EKind::narrowFlat, 9.5, 0},
    {838, "C280n", EKind::narrowFlat, 10.5, 0},
    {839, "C280p", EKind::narrowFlat, 11.5, 0},
    {840, "C280q", EKind::narrowFlat, 12.5, 0},
    {841, "C280r", EKind::narrowFlat, 15.5, 0},
    {842, "C280s", EKind::narrowFlat, 18.5, 0},
    {843, "C280t", EKind::narrowFlat, 24.5, 0},
    {844, "C280u", EKind::narrowFlat, 36.5, 0},
};

// What the girders of one kind share. The length comes from the row instead, and the constants
// test replaces the thickness for indices 860 and 861.
struct SFamilyWant
{
    double thickness;
    double width;
    double weightPerInch;
    // Also the stride through the hole list, which runs station by station: hole r of station k
    // has index holesPerStation * k + r.
    int holesPerStation;
    // The y of the slotted row; the round holes lie on y = 0.
    double rowSpacing;
    // The slot length of the second hole at each station; the other holes must answer 0.
    double slot;
    double bendOffset; // 0: no factory bend
    double bendAngle;
};

// Gives the expected values for a kind. Width, thickness and slot length are compared exactly with
// what the part answers, and only the bend values get a tolerance.
SFamilyWant Want(EKind kind)
{
    switch (kind)
    {
    case EKind::angle:
        return {0.032, 1.0625, 3.733, 2, 0.53125, 0.1875, 0.25, 90};
    case EKind::narrow:
        return {0.026, 0.84375, 2.5, 2, 0.5, 0.0234375, 0.25, 90};
    case EKind::obtuse:
        return {0.032, 1.0625, 3.733, 2, 0.53125, 0.1875, 0.25, 45};
    case EKind::bracket:
        return {0.036, 1.5625, 3.0, 3, 0.53125, 0.1875, 0.31, 90};
    case EKind::flat:
        return {0.032, 1.0625, 3.733, 2, 0.53125, 0.1875, 0, 0};
    case EKind::narrowFlat:
        return {0.026, 0.84375, 2.5, 2, 0.5, 0.0234375, 0, 0};
    }
    // Each enumerator returns from the switch, so only a value outside the enum gets here; the
    // line gives that path a result too.
    return {};
}

// True for the two kinds without a factory bend. They are also the ones expected to be a
// CBendablePart and to have their round holes turned by 90 degrees.
bool IsFlat(EKind kind)
{
    return kind == EKind::flat || kind == EKind::narrowFlat;
}

// Makes each class once and checks it from the constants through the holes to the bends. An EXPECT
// that fails lets the remaining rows run, while a failed ASSERT ends the whole test, so ASSERT is
// kept for what later lines dereference or index.
TEST_F(GirderTest, EveryGirderAnswersItsConstantsAndLaysOutItsStations)
{
    // Without this, a class missing from kRows would simply not be tested and the loop below would
    // still pass.
    ASSERT_EQ(std::size(kRows), kAngleGirderIndices.size() + kFlatGirderIndices.size());
    for (const SGirderRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CBendPart* girder = Make(row.index);
        ASSERT_NE(girder, nullptr);
        const SFamilyWant want = Want(row.kind);
        EXPECT_STREQ(girder->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(girder->GetLength(), row.length);
        EXPECT_EQ(girder->GetWidth(), want.width);
        // These two share the flat kind's width and hole rows but are made of thicker sheet, about
        // 0.064 against 0.032. Their holes must report the thicker value as well.
        const double thickness = row.index == 860 || row.index == 861 ? 0.06401574803149605 : want.thickness;
        EXPECT_EQ(girder->GetThickness(), thickness);
        // A zero weight falls back to length times weight per inch: C007b gives 15.5 * 3.733 =
        // 57.8615.
        EXPECT_EQ(girder->GetWeight(), row.weight != 0 ? row.weight : row.length * want.weightPerInch);
        // Only the flat kinds may pass the cast, so an angle girder that became a CBendablePart
        // fails here just as a flat one that stopped being one does.
        EXPECT_EQ(IsFlat(row.kind), dynamic_cast<CBendablePart*>(girder) != nullptr);

        // Stations every half inch, the outermost a quarter inch in; at each
        // the round hole, the slot across, and the bracket's lower round hole.
        const int stations = int(2 * row.length);
        // C103 has 11 stations of 2 holes, 22 in all; the bracket C161 has 4 stations of 3, so 12.
        // This is an ASSERT because the loop below indexes up to that count.
        ASSERT_EQ(girder->GetHoles().size(), size_t(stations * want.holesPerStation));
        EXPECT_EQ(girder->GetHoleCount(), stations * want.holesPerStation);
        for (int k = 0; k < stations; ++k)
        {
            // Centres the stations on the part. For length 5.5 the first is at -2.5 and the last,
            // k = 10, at 2.5, each a quarter inch inside the ends at 2.75. All values are
            // multiples of 0.25, which a double holds exactly, so EXPECT_EQ is enough.
            const double x = -(row.length - 0.5) / 2 + 0.5 * k;
            // With two holes a station, station 3 owns holes 6 and 7; on a bracket it owns 9, 10
            // and 11.
            CHole* round = girder->GetHole(want.holesPerStation * k);
            CHole* slot = girder->GetHole(want.holesPerStation * k + 1);
            EXPECT_EQ(round->GetPosition().x, x) << "station " << k;
            EXPECT_EQ(round->GetPosition().y, 0.0) << "station " << k;
            EXPECT_EQ(round->GetSlotLength(), 0.0) << "station " << k;
            // The round hole's angle differs between flat and bent girders, whereas the slot
            // beside it is turned by 90 degrees on both.
            EXPECT_EQ(round->GetOrientation().z, IsFlat(row.kind) ? 90.0 : 0.0) << "station " << k;
            EXPECT_EQ(slot->GetPosition().x, x) << "station " << k;
            EXPECT_EQ(slot->GetPosition().y, want.rowSpacing) << "station " << k;
            EXPECT_EQ(slot->GetSlotLength(), want.slot) << "station " << k;
            EXPECT_EQ(slot->GetOrientation().z, 90.0) << "station " << k;
            // Only brackets have a third row, half an inch below the round holes and therefore on
            // the side away from the slots.
            if (want.holesPerStation == 3)
            {
                CHole* below = girder->GetHole(3 * k + 2);
                EXPECT_EQ(below->GetPosition().x, x) << "station " << k;
                EXPECT_EQ(below->GetPosition().y, -0.5) << "station " << k;
                EXPECT_EQ(below->GetSlotLength(), 0.0) << "station " << k;
            }
        }
        for (const auto& hole : girder->GetHoles())
        {
            EXPECT_EQ(hole->GetKind(), 0);
            EXPECT_EQ(hole->IsVisible(), 1);
            EXPECT_EQ(hole->GetThickness(), thickness);
        }

        // One factory bend along the girder, or none on a flat girder.
        CBends* bends = girder->GetBends();
        // The list of bends must exist even where it is empty, since flat girders are asked for
        // its count too.
        ASSERT_NE(bends, nullptr);
        // An offset of 0 marks the flat kinds. They must start without a bend, and the continue
        // skips the factory bend checks for them.
        if (want.bendOffset == 0)
        {
            EXPECT_EQ(bends->GetCount(), 0);
            continue;
        }
        ASSERT_EQ(bends->GetCount(), 1);
        CGeneralBend* bend = bends->GetAt(0);
        EXPECT_NEAR(bend->GetDirection(), 90.0, 1e-6);
        EXPECT_NEAR(bend->GetOffset(), want.bendOffset, 1e-6);
        EXPECT_NEAR(bend->GetLineAngle(), want.bendAngle, 1e-6);
    }
}

// The extent of an outline's top ring.
struct SBox
{
    double x0, x1, y0, y1;
};

// Builds the part's outline and measures its top ring. The points are taken before bending, so y
// runs over the developed width; BuildOutline also fills the normals, which are not used here.
SBox Extent(CPart* part)
{
    COutline outline;
    CPointArray normals;
    part->BuildOutline(outline, normals);
    // The box starts inside out so that the first point replaces all four limits. An empty ring
    // would leave it that way and fail the comparisons.
    SBox box{1e9, -1e9, 1e9, -1e9};
    for (const CPoint3& p : outline.m_top)
    {
        box.x0 = std::min(box.x0, p[0]);
        box.x1 = std::max(box.x1, p[0]);
        box.y0 = std::min(box.y0, p[1]);
        box.y1 = std::max(box.y1, p[1]);
    }
    return box;
}

// Checks one short girder of each kind, so both the end allowance and the side margins of every
// family are covered.
TEST_F(GirderTest, OutlinesSpanTheDevelopedWidthAcrossTheRows)
{
    struct SCase
    {
        int index;
        // Half of the outline's own length, which need not be half of GetLength. C275 answers 1.0,
        // but its outline stops 0.0234375 short at each end, at 0.4765625.
        double halfLength;
        // The difference is the family's width: 0.8125 + 0.25 = 1.0625 for C009l, and 0.8125 +
        // 0.75 = 1.5625 for the bracket.
        double y0, y1;
    };
    const SCase cases[] = {
        {PartIndex::C009l, 0.5, -0.25, 0.8125},
        {PartIndex::C275, 0.4765625, -0.171875, 0.671875}, // 0.046875 short
        {PartIndex::C242d, 1.5, -0.25, 0.8125},            // as 9c
        {PartIndex::C161a, 0.5, -0.75, 0.8125},
        {PartIndex::C103l, 0.5, -0.25, 0.8125},
        {PartIndex::C280, 0.4765625, -0.171875, 0.671875},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        const SBox box = Extent(Make(c.index));
        EXPECT_NEAR(box.x0, -c.halfLength, 1e-12);
        EXPECT_NEAR(box.x1, c.halfLength, 1e-12);
        EXPECT_NEAR(box.y0, c.y0, 1e-12);
        EXPECT_NEAR(box.y1, c.y1, 1e-12);
    }
}

// PlaceHoles makes the factory bend along with the holes, so repeating it must replace that bend
// on an angle girder. On a flat girder the same call must leave the user's bends alone.
TEST_F(GirderTest, PlacingTheHolesAgainLeavesOneBendOnAnAngleGirderAndTheUsersOnAFlatOne)
{
    // One girder of each bent kind: angle, narrow, obtuse and bracket.
    for (int index : {21, 805, 777, 566})
    {
        SCOPED_TRACE(index);
        CBendPart* girder = Make(index);
        // The girder from Make already has its bend, so if each call added another the count after
        // these two would be 3.
        girder->PlaceHoles();
        girder->PlaceHoles();
        EXPECT_EQ(girder->GetBends()->GetCount(), 1);
        // The contours are built afresh, not appended to.
        const size_t points = girder->GetHole(0)->GetContour().GetSize();
        // A further placement must leave the contour with the same number of points; appending
        // would make it grow.
        girder->PlaceHoles();
        EXPECT_EQ(girder->GetHole(0)->GetContour().GetSize(), points);
    }
    CBendPart* flat = Make(418);
    CBends* bends = flat->GetBends();
    // C103 has no factory bend, so the one bend counted after PlaceHoles can only be this one, and
    // its angle of 60 shows that it was kept unchanged.
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 1.0, 60.0, 0.0));
    flat->PlaceHoles();
    ASSERT_EQ(bends->GetCount(), 1);
    EXPECT_NEAR(bends->GetAt(0)->GetLineAngle(), 60.0, 1e-6);
}

// Checks that world matrices follow the bend: holes beyond the bend line move with the flange,
// those before it stay. Elements 12 to 14 hold the position and 8 to 10 the hole's axis.
TEST_F(GirderTest, TheAngleGirdersFlangeStandsUpAndItsSlotsFaceAcross)
{
    // 9l: the slot of station 0 lies 0.28125 beyond the bend line, turned up
    // through 90 degrees about it; its axis points along -y.
    CBendPart* girder = Make(41);
    float frame[16];
    girder->GetHole(1)->GetWorldMatrix(frame);
    // Station 0 of a 1 inch girder is at x = -(1 - 0.5) / 2 = -0.25. The slot's 0.53125 less the
    // bend offset 0.25 leaves 0.28125, which a right angle turns wholly into height, so y stays on
    // the bend line.
    EXPECT_NEAR(frame[12], -0.25, 1e-5);
    EXPECT_NEAR(frame[13], 0.25, 1e-5);
    EXPECT_NEAR(frame[14], 0.28125, 1e-5);
    // The absolute value accepts the axis pointing either way along y.
    EXPECT_NEAR(std::fabs(frame[9]), 1.0, 1e-5);
    girder->GetHole(0)->GetWorldMatrix(frame);
    // The round hole at y = 0 lies before the bend line at 0.25, so its axis still points straight
    // up.
    EXPECT_NEAR(frame[10], 1.0, 1e-5);
    // The obtuse girder turns the same flange through 45 degrees only.
    CBendPart* obtuse = Make(781);
    obtuse->GetHole(1)->GetWorldMatrix(frame);
    // The 0.28125 beyond the bend line now splits evenly, about 0.1989 each way: y is about 0.4489
    // and the height below about 0.1989.
    EXPECT_NEAR(frame[13], 0.25 + 0.28125 * std::cos(std::numbers::pi / 4), 1e-5);
    EXPECT_NEAR(frame[14], 0.28125 * std::sin(std::numbers::pi / 4), 1e-5);
}

// Checks where a flat girder's own matrix puts it and that the reference frame sits a quarter inch
// further along y, whichever offset the matrix has.
TEST_F(GirderTest, FlatGirdersFrameLiesBetweenTheRows)
{
    // 103 keeps the identity; 103h, 507 and 508 are placed by their frame.
    struct SCase
    {
        int index;
        float matrixY;
    };
    // Each element names SCase because the loop deduces its list type from the elements, and bare
    // braces would give it none.
    for (const SCase c :
         {SCase{418, 0.0f}, SCase{426, -0.25f}, SCase{860, -0.25f}, SCase{861, -0.25f}, SCase{825, 0.0f}})
    {
        SCOPED_TRACE(c.index);
        CBendPart* girder = Make(c.index);
        float matrix[16];
        girder->GetMatrix(matrix);
        // Elements 0, 5 and 10 are the diagonal, so this demands no turn and no scaling; only the
        // position may differ from the identity.
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(matrix[k], (k % 5 == 0) ? 1.0f : 0.0f) << "element " << k;
        EXPECT_EQ(matrix[12], 0.0f);
        EXPECT_EQ(matrix[13], c.matrixY);
        EXPECT_EQ(matrix[14], 0.0f);
        float frame[16];
        girder->GetReferenceFrame(nullptr, frame);
        // The quarter inch adds to the matrix offset: C103 gives 0.25, while C103h gives -0.25 +
        // 0.25 = 0.
        EXPECT_NEAR(frame[13], c.matrixY + 0.25f, 1e-6);
        EXPECT_EQ(girder->GetBends()->GetCount(), 0);
    }
}

// A part created with true belongs to no model and carries no holes or bends, yet must still
// answer constants such as its length. Each probe is freed at the end of its turn.
TEST_F(GirderTest, AProbeHasNoHolesAndNoBends)
{
    for (const SGirderRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CPart> probe = m_model->CreatePart(row.index, true);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->GetModel(), nullptr);
        EXPECT_TRUE(probe->GetHoles().empty());
        auto* girder = dynamic_cast<CBendPart*>(probe.get());
        ASSERT_NE(girder, nullptr);
        EXPECT_EQ(girder->HasBends(), 0);
        EXPECT_GT(girder->GetLength(), 0.0);
    }
}

// A girder whose record brought fewer holes than its layout.
class CDamagedGirder : public C009c
{
public:
    // C009c is 3 inches long, so its layout has 6 stations of 2 holes, 12 in all. Five holes cover
    // stations 0 and 1 and the round hole of station 2.
    explicit CDamagedGirder(CModel* model) : C009c(model) { m_holes.resize(5); }
};

// PlaceHoles must be bounded by the hole list and not by the layout, since running on to hole 11
// would index past the end.
TEST_F(GirderTest, PlacingHolesOnAShortHoleListSetsUpThoseThereAre)
{
    CDamagedGirder girder(m_model.get());
    EXPECT_NO_THROW(girder.PlaceHoles());
    EXPECT_EQ(girder.GetHoles().size(), 5u);
    // Hole 4 is the round hole of station 2: -(3 - 0.5) / 2 + 2 * 0.5 = -0.25. The last hole
    // present is therefore fully placed.
    EXPECT_EQ(girder.GetHole(4)->GetPosition().x, -0.25);
    // The factory bend does not depend on a complete hole list.
    EXPECT_EQ(girder.GetBends()->GetCount(), 1);
}

} // namespace
