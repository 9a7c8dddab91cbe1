// Bent strips, brackets and cranks, and the double angle strips: constants,
// factory bend lines, hole layouts, outlines, the bosses drawn once in the
// segment that holds them, and the flanged double angle strip's frames.

#include "framework/PartFamilies.h"
#include "parts/strips/Strip.h"

#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"

namespace
{

using BentStripTest = CFamilyPartTest<CBendPart>;

// One expected part per row. The numbers are literals or spelled-out sums, not values read back
// from the catalogue, so a changed constant in a part fails here instead of passing unnoticed.
struct SBentRow
{
    int index;
    const char* name;
    double length;
    double thickness;
    double weight;
    int holes;
    int reference; // -1: none
    // Bend lines as the foot x (or y for lines along the strip) and angle,
    // in list order, after the bends' normalisation.
    std::vector<std::array<double, 2>> lines;
    // True when the bend lines run along the strip. The test then compares the foot's y instead of
    // its x and expects a direction of 90 degrees instead of 0.
    bool along = false;
};

// Derives the foot of C011's bend lines from the thickness: 0.028 gives (0.028 + 0.53125) / 2 =
// 0.279625, the literal in its row. C116's 0.277625 follows the same sum with 0.024.
double Half011(double t)
{
    return (t + 0.53125) / 2;
}

// The table is a function static because its rows own vectors: it is built on the first call and
// shared by later ones. C011b's feet are a quarter inch plus half the thickness times the root of
// two, 0.012 * 1.41421 + 0.25 = 0.26697.
const std::vector<SBentRow>& Rows()
{
    static const std::vector<SBentRow> rows = {
        {43, "C011", 1.5, 0.028, 2.0, 3, 1, {{-0.279625, 90}, {0.279625, 90}}},
        {44, "C011a", 2.5, 0.024, 4.0, 5, 2, {{-0.265625, 90}, {0.265625, 90}}},
        {45,
         "C011b",
         2.5,
         0.024,
         6.0,
         7,
         2,
         {{-(0.012 * 1.4142135623730951 + 0.25), 90}, {0.012 * 1.4142135623730951 + 0.25, 90}},
         true},
        {47, "C012a", 2.0, 0.024, 3.25, 4, -1, {{0, 90}}},
        {48, "C012b", 1.5, 0.032, 2.0, 3, -1, {{-0.266, 90}}},
        {50, "C012d", 1.5, 0.032, 2.0, 3, -1, {{-0.266, 45}}},
        {250, "C044", 2.5, 0.032, 4.0, 3, 1, {{-0.25, 90}, {0.09375, 90}, {0.5, -90}, {0.65625, 90}}},
        {251, "C045", 2.5, 0.028, 4.0, 5, 2, {{-0.75, -90}, {-0.25, 90}, {0.25, 90}, {0.75, -90}}},
        {417, "C102", 2.5, 0.032, 4.0, 5, 2, {{-0.14025, 90}, {0.14025, 90}}},
        {484, "C124", 2.0, 0.032, 3.0, 4, 1, {{-0.5, 90}, {0.5, -90}}},
        {485, "C125", 1.5, 0.032, 2.5, 3, 1, {{-0.25, 90}, {0.25, -90}}},
        {263, "C050", 1.0, 0.032, 5.0, 5, 0, {}},
        {296, "C062", 1.5, 0.032, 4.0, 6, -1, {}},
        {298, "C062a", 1.5, 0.032, 4.0, 6, -1, {}},
        {300, "C062b", 1.5, 0.032, 5.5, 6, -1, {}},
        {470, "C116", 1.5, 0.024, 5.0, 6, 1, {{-0.277625, -90}, {0.277625, -90}}},
        {488, "C127", 2.5, 0.032, 6.0, 5, -1, {}},
        {489, "C128", 2.5, 0.032, 8.0, 8, -1, {}},
    };
    return rows;
}

// Walks the table and builds each part through the fixture's factory. Constants are compared
// exactly, so a row must hold the very double the part returns. Bend feet and angles get a
// tolerance because they come back from the bends after normalisation.
TEST_F(BentStripTest, EveryBentStripAnswersItsConstantsAndBendLines)
{
    // Compares the number of rows with the catalogue, so a strip added there without a row here
    // fails. It does not compare the indices themselves: swapping one part for another keeps the
    // count.
    ASSERT_EQ(Rows().size(), kBentStripIndices.size());
    for (const SBentRow& row : Rows())
    {
        SCOPED_TRACE(row.name);
        CBendPart* part = Make(row.index);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(dynamic_cast<CStrip*>(part), nullptr);
        EXPECT_STREQ(part->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(part->GetLength(), row.length);
        EXPECT_EQ(part->GetThickness(), row.thickness);
        EXPECT_EQ(part->GetWeight(), row.weight);
        EXPECT_EQ(part->GetHoles().size(), size_t(row.holes));
        if (row.reference >= 0)
        {
            // Compares pointers: the reference hole has to be the very object in the hole list,
            // not another hole at the same place.
            EXPECT_EQ(part->GetReferenceHole(), part->GetHole(row.reference));
        }
        else
        {
            EXPECT_EQ(part->GetReferenceHole(), nullptr);
        }
        // The slide piece's row has an empty line list, which for other parts means no bends at
        // all. Without this skip the count check below would compare its 14 lines with 0.
        if (row.index == 263)
            continue; // the slide piece's softened bends: below
        CBends* bends = part->GetBends();
        // Stops the test on a wrong count, so the loop cannot ask for a line past the end of the
        // list. For flat parts such as C062 this is the whole check: zero rows, zero bends.
        ASSERT_EQ(bends->GetCount(), int(row.lines.size()));
        for (size_t k = 0; k < row.lines.size(); ++k)
        {
            CGeneralBend* line = bends->GetAt(int(k));
            const double foot = row.along ? line->GetFootY() : line->GetFootX();
            EXPECT_NEAR(foot, row.lines[k][0], 1e-6) << "line " << k;
            EXPECT_NEAR(line->GetDirection(), row.along ? 90.0 : 0.0, 1e-6) << "line " << k;
            EXPECT_NEAR(line->GetLineAngle(), row.lines[k][1], 1e-5) << "line " << k;
        }
    }
    // Ties the literal in C011's row to the formula it came from, so the two cannot drift apart.
    EXPECT_NEAR(Half011(0.028), 0.279625, 1e-15);
}

TEST_F(BentStripTest, EndSlotsGoToThePlusXEndHole)
{
    for (int index : {48, 50, 484, 485, 296, 298, 300})
    {
        SCOPED_TRACE(index);
        CBendPart* part = Make(index);
        // The row has two holes to the inch: length 2.0 gives 4 holes with the slot at index 3,
        // length 1.5 gives 3 with it at index 2. The loop ends there instead of at the hole count
        // because the cranks list the bore and cross holes after the row.
        const int row = int(2 * part->GetLength());
        for (int i = 0; i < row; ++i)
            EXPECT_EQ(part->GetHole(i)->GetSlotLength(), i == row - 1 ? 0.1875 : 0.0) << "hole " << i;
    }
}

TEST_F(BentStripTest, OwnHoleLayouts)
{
    // The expected state of one hole. The flags are ints because they are compared with the
    // getters' results directly, and every field is given, so a hole that should have no slot is
    // checked for 0.
    struct SHoleWant
    {
        double x, y, z;
        int kind;
        int visible;
        int isVirtual;
        double slot;
    };
    struct SCase
    {
        int index;
        std::vector<SHoleWant> holes;
    };
    // Thickness of the cranks and of the slide piece. C116, index 470, is 0.024 thick, so its rows
    // spell out their own heights and must not use t: -0.015625 - 0.012 + 0.1875 = 0.159875.
    const double t = 0.032;
    // Distance of a cross hole from the boss's axis: 0.269 / 2 = 0.1345. The slide piece's rows
    // write the same figure as a literal.
    const double r = (0.1875 + 0.0815) / 2;
    // The bell crank's cross holes lie on the diagonal between its two arms, so both offsets come
    // to 0.1345 * 0.70711 = 0.0951, one hole at plus and the other at minus in x and y.
    const double s45 = r * std::sin(std::numbers::pi / 4);
    const double c45 = r * std::cos(std::numbers::pi / 4);
    // Height of the slide piece's upper three holes, measured from the middle of the sheet: 0.016
    // + 0.203125 = 0.219125.
    const double z50 = t / 2 + 0.203125;
    const SCase cases[] = {
        {45,
         {{-1.0, 0, 0, 0, 1, 0, 0},
          {-0.5, 0, 0, 0, 1, 0, 0},
          {0, 0, 0, 0, 1, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0},
          {1.0, 0, 0, 0, 1, 0, 0},
          {0, -0.5, 0, 0, 1, 0, 0},
          {0, 0.5, 0, 0, 1, 0, 0}}},
        {250, {{-1.0, 0, 0, 0, 1, 0, 0}, {-0.078125, 0, 0, 0, 1, 0, 0}, {1.0, 0, 0, 0, 1, 0, 0}}},
        // Cranks: hole 0 uncut under the boss, the bore is hole 3, the cross
        // holes 4 and 5 a quarter inch up the boss.
        {296,
         {{-0.5, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 1, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0.1875},
          {-0.5, 0, -t / 2 + 0.1875, 0, 1, 1, 0},
          {-0.5, r, -t / 2 + 0.25, 1, 1, 1, 0},
          {-0.5, -r, -t / 2 + 0.25, 1, 1, 1, 0}}},
        {298,
         {{-0.5, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 1, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0.1875},
          {-0.5, 0, -t / 2 + 0.1875, 1, 1, 1, 0},
          {-0.5, r, -t / 2 + 0.25, 1, 1, 1, 0},
          {-0.5, -r, -t / 2 + 0.25, 1, 1, 1, 0}}},
        {300,
         {{-0.5, 0, 0, 0, 1, 0, 0},
          {0, 0, 0, 0, 0, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0.1875},
          {0, 0, -t / 2 + 0.1875, 0, 1, 1, 0},
          {0, r, -t / 2 + 0.25, 1, 1, 1, 0},
          {0, -r, -t / 2 + 0.25, 1, 1, 1, 0}}},
        {470,
         {{-0.5, 0, 0, 0, 1, 0, 0},
          {0, 0, 0, 0, 0, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0},
          {0, 0, -0.015625 - 0.012 + 0.1875, 0, 1, 1, 0},
          {0, r, -0.015625 - 0.012 + 0.25, 1, 1, 1, 0},
          {0, -r, -0.015625 - 0.012 + 0.25, 1, 1, 1, 0}}},
        {488,
         {{0, 1, 0, 0, 1, 0, 0},
          {0, 0.5, 0, 0, 1, 0, 0.1875},
          {0, 0, 0, 0, 1, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0.1875},
          {1, 0, 0, 0, 1, 0, 0}}},
        {489,
         {{0, 1, 0, 0, 1, 0, 0},
          {0, 0.5, 0, 0, 1, 0, 0.1875},
          {0, 0, 0, 0, 0, 0, 0},
          {0.5, 0, 0, 0, 1, 0, 0.1875},
          {1, 0, 0, 0, 1, 0, 0},
          {0, 0, -t / 2 + 0.1875, 0, 1, 1, 0},
          {s45, c45, -t / 2 + 0.25, 1, 1, 1, 0},
          {-s45, -c45, -t / 2 + 0.25, 1, 1, 1, 0}}},
        {263,
         {{0, 0, 0, 0, 0, 0, 0},
          {0, 0, 0.171875 - t / 2, 0, 1, 1, 0},
          {0.1345, 0, z50, 1, 1, 1, 0},
          {0, 0, z50, 0, 1, 1, 0},
          {-0.1345, 0, z50, 1, 1, 1, 0}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CBendPart* part = Make(c.index);
        // The counts must agree before the loop indexes both lists. Order matters too: hole i is
        // compared with entry i, so the same holes in another order fail.
        ASSERT_EQ(part->GetHoles().size(), c.holes.size());
        for (size_t i = 0; i < c.holes.size(); ++i)
        {
            const SHoleWant& w = c.holes[i];
            CHole* hole = part->GetHole(int(i));
            EXPECT_NEAR(hole->GetPosition().x, w.x, 1e-12) << "hole " << i;
            EXPECT_NEAR(hole->GetPosition().y, w.y, 1e-12) << "hole " << i;
            EXPECT_NEAR(hole->GetPosition().z, w.z, 1e-12) << "hole " << i;
            EXPECT_EQ(hole->GetKind(), w.kind) << "hole " << i;
            EXPECT_EQ(hole->IsVisible(), w.visible) << "hole " << i;
            EXPECT_EQ(hole->IsVirtual(), w.isVirtual) << "hole " << i;
            EXPECT_EQ(hole->GetSlotLength(), w.slot) << "hole " << i;
        }
    }
}

TEST_F(BentStripTest, TheSlidePieceCurlsBothEndsOverSevenLinesEach)
{
    CBends* bends = Make(263)->GetBends();
    ASSERT_EQ(bends->GetCount(), 14);
    for (int k = 0; k < 14; ++k)
    {
        CGeneralBend* line = bends->GetAt(k);
        const double centre = k < 7 ? -0.3125 : 0.3125;
        EXPECT_NEAR(line->GetFootX(), centre + 0.03125 * ((k % 7) - 3), 1e-6) << "line " << k;
        EXPECT_NEAR(line->GetLineAngle(), -170.0 / 7, 1e-4) << "line " << k;
        EXPECT_EQ(line->IsLineDrawn(), 1) << "line " << k;
    }
    EXPECT_EQ(bends->GetAt(3)->GetMasterBend()->GetExtraLines(), 6);
}

TEST_F(BentStripTest, OutlinesOfTheShapedStrips)
{
    struct SCase
    {
        int index;
        size_t points;
        double minX, maxX, minY, maxY;
    };
    // Extents are those of the flat outline. The bell crank's arms end at radius 0.25 about the
    // holes at 1, and the nearest points stand 10 degrees off the axis, so the maximum is 1 + 0.25
    // * cos 10 = 1.2462, not 1.25.
    const SCase cases[] = {
        {45, 49, -1.25, 1.25, -0.75, 0.75}, // flanged strip: tabs at the middle
        {263, 5, -0.5, 0.5, -0.25, 0.25},   // slide piece: square corners
        // Bell crank: its arm ends' points step 20 degrees from the inner
        // edges, so none lies on the arm's axis.
        {488, 28, -0.25, 1 + 0.25 * std::cos(std::numbers::pi / 18), -0.25,
         1 + 0.25 * std::cos(std::numbers::pi / 18)},
        {252, 49, -1.0, 1.0, -0.75, 0.75}, // flanged double angle strip
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        COutline outline;
        CPointArray normals;
        Make(c.index)->BuildOutline(outline, normals);
        // Checked first because the extents below start from out-of-range sentinels: an empty
        // outline would otherwise report 1e9 and -1e9 instead of the missing points.
        ASSERT_EQ(outline.GetSize(), c.points);
        EXPECT_EQ(normals.size(), c.points);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const CPoint3& p : outline.m_top)
        {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
        EXPECT_NEAR(minX, c.minX, 1e-12);
        EXPECT_NEAR(maxX, c.maxX, 1e-12);
        EXPECT_NEAR(minY, c.minY, 1e-12);
        EXPECT_NEAR(maxY, c.maxY, 1e-12);
    }
    // The bell crank's inner corner: one position, two normals.
    COutline outline;
    CPointArray normals;
    Make(488)->BuildOutline(outline, normals);
    EXPECT_EQ(outline.m_top[10], outline.m_top[11]);
    EXPECT_NEAR(outline.m_top[10][0], 0.25, 1e-12);
    EXPECT_NEAR(outline.m_top[10][1], 0.25, 1e-12);
    // Point 10 closes the edge facing +y, that of the arm along x, and point 11 opens the edge
    // facing +x. The doubled point keeps each edge's own normal at the corner; merging the two
    // would shift every later index and lose one of them.
    EXPECT_EQ(normals[10], (CPoint3{0, 1, 0}));
    EXPECT_EQ(normals[11], (CPoint3{1, 0, 0}));
}

// One expected double angle strip. The field d is the distance of both bend lines from the strip's
// centre.
struct SDoubleAngleRow
{
    int index;
    const char* name;
    double length;
    double span;
    double weight;
    int holes;
    int reference;
    double d;
};

const SDoubleAngleRow kDoubleAngle[] = {
    {253, "C046", 4.5, 2.0, 8.0, 9, 4, 1.234},
    {254, "C046a", 3.5, 2.0, 6.363636363636363, 7, 3, 0.734},
    {255, "C047", 5.5, 3.0, 9.777777777777777, 11, 5, 1.234},
    {256, "C047a", 6.0, 3.0, 10.666666666666666, 12, 5, 1.484},
    {257, "C048", 2.5, 1.0, 4.0, 5, 2, 0.734},
    {258, "C048a", 3.5, 1.0, 6.363636363636363, 7, 3, 1.234},
    {259, "C048b", 4.5, 1.0, 8.5, 9, 4, 1.734},
    {260, "C048c", 5.5, 1.0, 13.0, 11, 5, 2.234},
    {261, "C048d", 6.5, 1.0, 16.0, 13, 6, 2.734},
    {262, "C048e", 2.0, 1.0, 3.0, 5, 4, 0.484},
};

TEST_F(BentStripTest, DoubleAngleStripsBendBothEndsUpAndSitOnTheirMiddleHole)
{
    // The catalogue holds one more index than this table: the flanged strip, 252, which has four
    // bends and its own test below.
    ASSERT_EQ(std::size(kDoubleAngle) + 1, kDoubleAngleStripIndices.size());
    for (const SDoubleAngleRow& row : kDoubleAngle)
    {
        SCOPED_TRACE(row.name);
        CBendPart* part = Make(row.index);
        auto* strip = dynamic_cast<CDoubleAngleStrip*>(part);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetLength(), row.length);
        EXPECT_EQ(strip->GetSpan(), row.span);
        EXPECT_EQ(strip->GetThickness(), 0.032);
        EXPECT_EQ(strip->GetWeight(), row.weight);
        EXPECT_EQ(strip->GetWidth(), 0.5);
        ASSERT_EQ(strip->GetHoles().size(), size_t(row.holes));
        EXPECT_EQ(strip->GetReferenceHole(), strip->GetHole(row.reference));
        CBends* bends = strip->GetBends();
        ASSERT_EQ(bends->GetCount(), 2);
        // The line at -x comes first in the list. Both turn by +90 degrees, which bends the two
        // ends to the same side.
        EXPECT_NEAR(bends->GetAt(0)->GetFootX(), -row.d, 1e-6);
        EXPECT_NEAR(bends->GetAt(1)->GetFootX(), row.d, 1e-6);
        EXPECT_NEAR(bends->GetAt(0)->GetLineAngle(), 90.0, 1e-6);
        EXPECT_NEAR(bends->GetAt(1)->GetLineAngle(), 90.0, 1e-6);
        // The reference hole is the part's frame; the end holes stand up on
        // the flanges, both at one height and facing each other.
        float frame[16];
        strip->GetReferenceHole()->GetWorldMatrix(frame);
        // The matrices are in OpenGL's column order: elements 12 to 14 are the position, 8 to 10
        // the direction of the hole's z axis.
        EXPECT_NEAR(frame[12], 0, 1e-5);
        EXPECT_NEAR(frame[14], 0, 1e-5);
        float first[16], last[16];
        strip->GetHole(0)->GetWorldMatrix(first);
        // The far end hole is the last of the row, which need not be the last in the list. C048e
        // has five holes, but 2 * 2.0 - 1 = 3 is its end hole; hole 4 is the extra one at the
        // centre.
        strip->GetHole(int(2 * row.length) - 1)->GetWorldMatrix(last);
        EXPECT_NEAR(first[14], last[14], 1e-5);
        EXPECT_GT(first[14], 0.1f);
        // Opposite x parts of length 1 mean that each axis lies wholly along x, so both flanges
        // stand square to the middle section and face each other.
        EXPECT_NEAR(first[8], -last[8], 1e-5);
        EXPECT_NEAR(std::fabs(first[8]), 1.0, 1e-5);
    }
    // 48: holes at 0, +-0.5, +-1.0, the outer two beyond the lines at +-0.734.
    CBendPart* c048 = Make(257);
    const double xs[] = {-1.0, -0.5, 0, 0.5, 1.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c048->GetHole(i)->GetPosition().x, xs[i]);
    // 48e: the centre hole last and the reference.
    CBendPart* c048e = Make(262);
    EXPECT_EQ(c048e->GetHole(4)->GetPosition().x, 0.0);
}

TEST_F(BentStripTest, TheFlangedDoubleAngleStripMakesItsBendsWithItsHoles)
{
    CBendPart* part = Make(252);
    EXPECT_EQ(dynamic_cast<CBendablePart*>(part), nullptr);
    EXPECT_EQ(part->GetLength(), 2.0);
    EXPECT_EQ(part->GetThickness(), 0.024);
    EXPECT_EQ(part->GetWeight(), 7.0);
    // Expected order: the tab at -y, then the row along x, then the tab at +y, with x rising
    // inside each group. The index tests further down rely on it: 2 and 5 are the row's ends, 0
    // and 7 sit on opposite side flanges.
    const double holes[8][2] = {{-0.25, -0.5}, {0.25, -0.5}, {-0.75, 0},   {-0.25, 0},
                                {0.25, 0},     {0.75, 0},    {-0.25, 0.5}, {0.25, 0.5}};
    ASSERT_EQ(part->GetHoles().size(), 8u);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(part->GetHole(i)->GetPosition().x, holes[i][0]) << "hole " << i;
        EXPECT_EQ(part->GetHole(i)->GetPosition().y, holes[i][1]) << "hole " << i;
    }
    // Half the thickness times the root of two, about 0.01697, is how far each bend line lies
    // outside the flat middle: the feet come to 0.51697 in x and 0.26697 in y.
    const double k = 0.012 * 1.4142135623730951;
    CBends* bends = part->GetBends();
    ASSERT_EQ(bends->GetCount(), 4);
    EXPECT_NEAR(bends->GetAt(0)->GetFootX(), -(k + 0.5), 1e-6);
    EXPECT_NEAR(bends->GetAt(1)->GetFootY(), -(k + 0.25), 1e-6);
    EXPECT_NEAR(bends->GetAt(2)->GetFootY(), k + 0.25, 1e-6);
    EXPECT_NEAR(bends->GetAt(3)->GetFootX(), k + 0.5, 1e-6);
    // Placed again (as after a read): the same four bends, not eight.
    part->PlaceHoles();
    // The list is fetched afresh instead of through the pointer taken above, so the check holds
    // even if placing the holes replaces it.
    EXPECT_EQ(part->GetBends()->GetCount(), 4);

    // The reference frame, hole 3 moved a quarter inch along its x, is the
    // identity: the middle section lies flat at the origin.
    float frame[16];
    // Hole 3 lies at x = -0.25, so a quarter inch along x brings the frame to the strip's centre.
    part->GetReferenceFrame(nullptr, frame);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int e = 0; e < 16; ++e)
        EXPECT_NEAR(frame[e], identity[e], 1e-5) << "element " << e;
    // The end tabs' holes stand up, the side flanges' hang down, the middle
    // holes stay in the plane.
    auto world = [&](int i)
    {
        // Returned by value, so each call yields its own matrix and two holes can be compared
        // within one expression.
        std::array<float, 16> m;
        part->GetHole(i)->GetWorldMatrix(m.data());
        return m;
    };
    EXPECT_NEAR(world(3)[14], 0, 1e-5);
    EXPECT_NEAR(world(4)[14], 0, 1e-5);
    EXPECT_GT(world(2)[14], 0.2f);
    EXPECT_NEAR(world(2)[14], world(5)[14], 1e-5);
    EXPECT_LT(world(0)[14], -0.2f);
    EXPECT_NEAR(world(0)[14], world(7)[14], 1e-5);
    // Together with the equal heights this shows the side flanges hanging as mirror images about
    // the strip's long axis.
    EXPECT_NEAR(world(0)[13], -world(7)[13], 1e-5);
}

// Counts the bosses a bossed part draws.
template <class TPart> class CCountingBoss : public TPart
{
public:
    explicit CCountingBoss(CModel* model) : TPart(model) {}
    // Counts the call, then passes every argument on unchanged, so the part still draws its real
    // boss. It works through the virtual call: a part that drew its boss by some other route would
    // count as zero.
    void DrawBoss(CRenderState& state, double radius, double length, double crossLevel, int bottomDisc,
                  int topDisc, int shape, double e, double f) override
    {
        ++m_bosses;
        TPart::DrawBoss(state, radius, length, crossLevel, bottomDisc, topDisc, shape, e, f);
    }
    // Runs on until the test sets it back, which it must do before each drawing it wants to count.
    int m_bosses = 0;
};

class BossDrawingTest : public CFaceOnDrawingTest
{
protected:
    // Draws two parts of one class in turn over several rebuilds, then bends and flattens the
    // first, and expects one boss each time. Zero would mean that no segment claimed the boss, two
    // or more that several did.
    template <class TPart> void ExpectOneBossPerRebuild(const char* name)
    {
        SCOPED_TRACE(name);
        m_view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        // Two parts of a class: the first one's drawing must not change
        // where the second draws its boss.
        CCountingBoss<TPart> first(m_model.get());
        CCountingBoss<TPart> second(m_model.get());
        // The parts alternate inside each pass, so anything one drawing leaves behind for its
        // class would show in the other part's count or in the next pass.
        for (int rebuild = 0; rebuild < 3; ++rebuild)
            for (CCountingBoss<TPart>* part : {&first, &second})
            {
                part->m_bosses = 0;
                // Marks the cached drawing stale. Without it a later pass could replay the cache
                // without calling DrawBoss, and the count would stay 0.
                part->Invalidate();
                part->DrawCached(m_view->m_state);
                EXPECT_EQ(part->m_bosses, 1) << "rebuild " << rebuild;
            }
        // Bent by the user through the boss's segment and flattened: still one.
        CBends* bends = first.GetBends();
        // Adds a 30 degree bend and hands its ownership to the part's list. The part is then cut
        // into different segments, and the boss has to find its one segment anew.
        bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.125, 30.0, 0.0));
        first.m_bosses = 0;
        first.Invalidate();
        first.DrawCached(m_view->m_state);
        EXPECT_EQ(first.m_bosses, 1) << "with a bend of the user's";
        first.Flatten();
        first.m_bosses = 0;
        // There is no Invalidate before this drawing, unlike the ones above: a count of 1 also
        // requires that Flatten itself makes the cached drawing stale.
        first.DrawCached(m_view->m_state);
        EXPECT_EQ(first.m_bosses, 1) << "flattened";
        // Asked once after all the drawing for this class, so an error here may come from any of
        // the rebuilds above.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
};

TEST_F(BossDrawingTest, EveryBossIsDrawnOncePerRebuildHoweverThePartIsBent)
{
    // The classes are named as template arguments because the counter derives from each one; a
    // part made by the factory would be the plain class and count nothing. They cover bosses on a
    // bent strip, on the slide piece with its 14 lines, and on flat cranks.
    ExpectOneBossPerRebuild<C116>("C116");
    ExpectOneBossPerRebuild<C050>("C050");
    ExpectOneBossPerRebuild<C062>("C062");
    ExpectOneBossPerRebuild<C062b>("C062b");
    ExpectOneBossPerRebuild<C128>("C128");
}

} // namespace
