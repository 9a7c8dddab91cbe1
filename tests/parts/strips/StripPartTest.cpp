// Rack strips, wiper arms and the S strip, narrow strips, brackets, curved
// strips, flat rings and the channel segment: constants, factory bend lines,
// reference placement, hole layouts at the limits their loops step to, and
// outlines.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "parts/strips/BracketCatalogue.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/RackStripCatalogue.h"
#include "parts/strips/WiperArmCatalogue.h"
#include "tests/parts/strips/StripPartIndices.h"
#include "tests/parts/support/FamilyFixtures.h"

namespace
{

using StripPartTest = CFamilyPartTest<CPart>;

// A bend line as the framework keeps it: direction 0 (a line across, foot
// on x) or 90 (a line along, foot on y), the signed foot and the angle.
struct SLine
{
    double direction;
    double foot;
    double angle;
};

// One expected class, matched by position with the joined index list, so a class added to a family
// table needs its row here at the same place.
struct SRow
{
    // Used both to build the part and to check its place in the joined index list.
    int index;
    const char* name;
    // Only a negative value skips the bend checks. The corner brackets carry 0 and still have to
    // be bend parts that report a length of 0.
    double length; // -1: not a bend part
    // Thickness, weight and length are compared for exact equality, so the table must produce the
    // very same double as the class. That is why some entries are products or long decimals rather
    // than rounded figures.
    double thickness;
    double weight;
    // Counts virtual and invisible holes as well: the rings have 17, which is sixteen bolt holes
    // and the opening.
    int holes;
    // An index into the part's holes, which must give the same hole object that the part returns
    // as its reference hole.
    int reference; // -1: none
    // In the order in which the part stores its bends, since the two are compared index by index.
    // An empty list on a bend part means it must have bends but a count of 0.
    std::vector<SLine> lines;
};

// Distance from the centre to each of two symmetric bend lines, given the strip's length and the
// span between its upturned ends.
double Da(double length, double span)
{
    // The 0.024 equals the thickness of the strips that use this. Da(4.5, 2) is (4.5 - 2 - 0.024)
    // / 2 = 1.238, so the feet are at -1.238 and 1.238. Da(2.5, 1) gives 0.738, the figure written
    // out for C236d, and Da(6.5, 1) gives the 2.738 of C236h.
    return (length - span - 0.024) / 2;
}

// Built on the first call and kept for the rest of the run, so the reference stays valid between
// calls.
const std::vector<SRow>& Rows()
{
    // Half of 0.55525, so the two bend lines lie 0.277625 either side of the centre.
    const double narrowDouble = (0.024 + 0.53125) / 2;
    // The full length, about 1.7071. The bend lines of that row lie at half of sqrt(0.5), about
    // 0.35355, so the sloping middle is sqrt(0.5) long and 0.5 is left flat at each end.
    const double c825 = 1 + std::sqrt(0.5);
    static const std::vector<SRow> rows = {
        {446, "C110", 3.5, 0.048, 5.0, 7, -1, {}},
        {447, "C110a", 6.5, 0.048, 10.0, 13, -1, {}},
        {885, "C531", 1.0, 0.006, 1.0 * 0.3, 1, -1, {}},
        {886, "C532", 1.5, 0.006, 1.5 * 0.3, 2, -1, {}},
        {887, "C533", 2.073, 0.006, 2.073 * 0.3, 2, -1, {{0, 0.6615, 45}, {0, 0.9115, -45}}},
        {955, "CB572", 3.0, 0.0184, 2.0, 7, -1, {}},
        {750, "C235", 2.5, 0.024, 2.5, 5, -1, {}},
        {751, "C235a", 3.0, 0.024, 3.0, 6, -1, {}},
        {752, "C235b", 3.5, 0.024, 3.5, 7, -1, {}},
        {753, "C235c", 6.5, 0.024, 6.5, 13, -1, {}},
        {754, "C235d", 4.5, 0.024, 4.5, 9, -1, {}},
        {755, "C235e", 4.0, 0.024, 4.0, 8, -1, {}},
        {756, "C235f", 5.5, 0.024, 5.5, 11, -1, {}},
        {757, "C235g", 1.5, 0.024, 1.5, 3, -1, {}},
        {758, "C235h", 2.0, 0.024, 2.0, 4, -1, {}},
        {759, "C235k", 7.5, 0.024, 7.5, 15, -1, {}},
        {760, "C235l", 8.5, 0.024, 8.5, 17, -1, {}},
        {761, "C235m", 9.5, 0.024, 9.5, 19, -1, {}},
        {762, "C235n", 10.5, 0.024, 10.5, 21, -1, {}},
        {763, "C235p", 11.5, 0.024, 11.5, 23, -1, {}},
        {764, "C235q", 12.5, 0.024, 12.5, 25, -1, {}},
        {765, "C235r", 15.5, 0.024, 15.5, 31, -1, {}},
        {766, "C235s", 18.5, 0.024, 18.5, 37, -1, {}},
        {767, "C235t", 24.5, 0.024, 24.5, 49, -1, {}},
        {769, "C236a", 4.5, 0.024, 4.5, 9, 4, {{0, -Da(4.5, 2), 90}, {0, Da(4.5, 2), 90}}},
        {770, "C236b", 5.5, 0.024, 5.5, 11, 5, {{0, -Da(5.5, 3), 90}, {0, Da(5.5, 3), 90}}},
        {771, "C236c", 6.0, 0.024, 6.0, 12, 6, {{0, -Da(6, 3), 90}, {0, Da(6, 3), 90}}},
        {772, "C236d", 2.5, 0.024, 2.5, 5, 2, {{0, -0.738, 90}, {0, 0.738, 90}}},
        {773, "C236e", 3.5, 0.024, 3.5, 7, 3, {{0, -Da(3.5, 1), 90}, {0, Da(3.5, 1), 90}}},
        {774, "C236f", 4.5, 0.024, 4.5, 9, 4, {{0, -Da(4.5, 1), 90}, {0, Da(4.5, 1), 90}}},
        {775, "C236g", 5.5, 0.024, 5.5, 11, 5, {{0, -Da(5.5, 1), 90}, {0, Da(5.5, 1), 90}}},
        {776, "C236h", 6.5, 0.024, 6.5, 13, 6, {{0, -2.738, 90}, {0, 2.738, 90}}},
        {933, "C806b", 1.0, 0.024, 1.0, 2, -1, {}},
        {934, "C811", 1.5, 0.024, 2.0, 3, 1, {{0, -narrowDouble, 90}, {0, narrowDouble, 90}}},
        {935, "C811a", 2.5, 0.024, 4.0, 5, 2, {{0, -0.265625, 90}, {0, 0.265625, 90}}},
        {936, "C812b", 1.5, 0.024, 2.0, 3, -1, {{0, -0.262, 90}}},
        {937, "C812d", 1.5, 0.024, 2.0, 3, -1, {{0, -0.262, 45}}},
        {938, "C825", c825, 0.024, 2.5, 3, 1, {{0, -0.3535533905932738, 45}, {0, 0.3535533905932738, -45}}},
        {939, "C825a", 1.5, 0.024, 2.5, 3, 1, {{0, -0.25, 90}, {0, 0.25, -90}}},
        {940, "C846a", 3.5, 0.024, 3.5, 7, 3, {{0, -Da(3.5, 2), 90}, {0, Da(3.5, 2), 90}}},
        {963, "CB698", 2.5, 0.024, 2.5, 7, -1, {}},
        {967, "CC329", 1.0, 0.024, 1.0, 3, -1, {}},
        {968, "CC330", 1.0, 0.024, 1.5, 2, -1, {{0, 0, 90}}},
        {969, "CC331", 1.5, 0.024, 2.0, 3, 1, {{0, -narrowDouble, 45}, {0, narrowDouble, 45}}},
        {972, "CC483", 1.0, 0.024, 1.5, 2, -1, {{0, 0, 22.5}}},
        {42, "C010", 0.90625, 0.022, 1.0476190476190477, 2, -1, {}},
        {46, "C012", 0.90625, 0.022, 1.0, 2, -1, {{0, -0.05325, 90}}},
        {49, "C012c", 0.90625, 0.022, 1.0, 2, -1, {{0, -0.02025, 45}}},
        {558, "C154a", 0, 0.024, 2.5, 3, 0, {{0, -0.274, 90}, {90, 0.274, -90}}},
        {559, "C154b", 0, 0.024, 2.5, 3, 0, {{0, -0.274, -90}, {90, 0.274, 90}}},
        {804, "C266", 0.90625, 0.022, 1.0, 2, -1, {{0, -0.05325, 90}}},
        {864, "C513", 0.90625, 0.06401574803149605, 0.5714285714285714, 2, -1, {}},
        {475, "C119", -1, 0.024, 2.0, 6, -1, {}},
        {532, "C143a_2", 6.0, 0.028, 17.0, 17, -1, {}},
        {534, "C143c", 4.0, 0.028, 15.0, 17, -1, {}},
        {953, "CB205", 4.0, 0.028, 7.2727272727272725, 8, -1, {}},
        {959, "CB584", 4.0, 0.0184, 7.2727272727272725, 8, -1, {}},
    };
    return rows;
}

// Walks the table and the joined index list together. The checks of length and bends come last
// because a part that is not a bend part leaves the loop before them.
TEST_F(StripPartTest, EveryClassAnswersItsConstantsBendLinesAndPlacement)
{
    const std::vector<int> all = AllStripPartIndices();
    // Fatal, because the loop indexes the joined list by row number and a shorter list would be
    // read past its end.
    ASSERT_EQ(Rows().size(), all.size());
    for (size_t r = 0; r < Rows().size(); ++r)
    {
        const SRow& row = Rows()[r];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(all[r], row.index); // the family tables hold every class, in order
        CPart* part = Make(row.index);
        ASSERT_NE(part, nullptr);
        EXPECT_STREQ(part->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(part->GetThickness(), row.thickness);
        EXPECT_EQ(part->GetWeight(), row.weight);
        EXPECT_EQ(part->GetHoles().size(), size_t(row.holes));
        if (row.reference >= 0)
        {
            // Compares pointers, not positions: another hole at the same place would not do. It is
            // fatal because the frame of this hole is read next.
            ASSERT_EQ(part->GetReferenceHole(), part->GetHole(row.reference));
            // The part stands so that its reference hole is at the origin.
            // The corner brackets are placed flat, on hole 0 at their
            // origin, and bent afterwards: they keep the identity.
            float frame[16];
            if (row.index == 558 || row.index == 559)
                part->GetMatrix(frame);
            else
                part->GetHole(row.reference)->GetWorldMatrix(frame);
            // Elements 12 to 14 of the column-major matrix are its translation, that is, where the
            // frame's origin stands in the model.
            EXPECT_NEAR(frame[12], 0, 1e-6);
            EXPECT_NEAR(frame[13], 0, 1e-6);
            // The shifted drawing of the left-hand one moves the part back up.
            EXPECT_NEAR(frame[14], row.index == 559 ? 0.5 : 0, 1e-6);
            // In a pure rotation no diagonal entry exceeds 1 in size, so a product of 1 needs each
            // to be 1 or -1. The identity passes, and so does a half turn with 1, -1, -1; a
            // quarter turn puts zeros on the diagonal and fails.
            EXPECT_NEAR(frame[0] * frame[5] * frame[10], 1, 1e-6);
        }
        else
        {
            EXPECT_EQ(part->GetReferenceHole(), nullptr);
        }
        // The cast gives null for a part of another kind, which is the right answer for a row with
        // a negative length and a failure for the rest.
        auto* bendPart = dynamic_cast<CBendPart*>(part);
        if (row.length < 0)
        {
            EXPECT_EQ(bendPart, nullptr);
            continue;
        }
        ASSERT_NE(bendPart, nullptr);
        EXPECT_EQ(bendPart->GetLength(), row.length);
        CBends* bends = bendPart->GetBends();
        // Fatal, so that the loop below asks for no bend beyond the ones the part holds.
        ASSERT_EQ(bends->GetCount(), int(row.lines.size()));
        for (size_t k = 0; k < row.lines.size(); ++k)
        {
            CGeneralBend* line = bends->GetAt(int(k));
            const SLine& want = row.lines[k];
            EXPECT_NEAR(line->GetDirection(), want.direction, 1e-9) << "line " << k;
            // A line along the strip crosses the y axis and one across it crosses the x axis, so
            // only one of the two feet tells where the line lies. C154a has one of each: foot x
            // -0.274 and foot y 0.274.
            const double foot = want.direction == 90 ? line->GetFootY() : line->GetFootX();
            EXPECT_NEAR(foot, want.foot, 1e-6) << "line " << k;
            // The sign matters: it tells a reverse bracket, 45 then -45, from a double angle that
            // bends the same way twice.
            EXPECT_NEAR(line->GetLineAngle(), want.angle, 1e-9) << "line " << k;
        }
    }
}

// Creating a part with true as the second argument must leave out the hole and bend work that a
// part in a model gets.
TEST_F(StripPartTest, PartsBuiltWithoutAModelHaveNoHolesAndNoBends)
{
    for (int index : AllStripPartIndices())
    {
        SCOPED_TRACE(index);
        std::unique_ptr<CPart> probe = m_model->CreatePart(index, true);
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->GetHoles().empty());
        // Either no bends object or an empty one is accepted; only an object that already holds
        // bend lines fails.
        if (auto* bendPart = dynamic_cast<CBendPart*>(probe.get()); bendPart && bendPart->GetBends())
        {
            EXPECT_EQ(bendPart->GetBends()->GetCount(), 0);
        }
    }
}

// One expected hole. Its place in a case's list is its hole index, and callers pick holes by that
// index, so the order is part of what is checked.
struct SHoleWant
{
    double x, y, z;
    // 0 means a round hole.
    double slot;
    // Kept apart from the frame's turn because the two can differ: the channel segment's first
    // four holes have slot angle 0 but a turned frame.
    double angle; // slot angle
    double turn;  // the hole frame's turn about z
    int visible;
    int isVirtual;
};

TEST_F(StripPartTest, HoleLayouts)
{
    struct SCase
    {
        int index;
        std::vector<SHoleWant> holes;
    };
    // Written to the last digit because slot lengths are compared exactly; a rounded figure could
    // be a different double.
    const double slot = 0.07800000000000001;
    // Where the outer holes stand, not the length that has the same name in the table above:
    // (1.7071 - 0.5) / 2 = 0.60355.
    const double c825 = 0.6035533905932737;
    // Heights on an arc of radius 4.458676759656267 whose top is at y = 0. The eight holes stand
    // at odd multiples of pi/56, up to 7 pi/56 = pi/8. The inner pair at pi/56 has x = 0.25 and a
    // drop of about 0.0070; the end pair has a drop of radius * (1 - cos(pi/8)), about 0.3394.
    const double rMid = -0.007014323318701364, rEnd = -0.3393965593260963;
    // std::atan2 answers in radians, while the parts keep their angles in degrees.
    const double degrees = 180 / std::numbers::pi;
    const SCase cases[] = {
        // Across, along, round, across, round, along, across.
        {446,
         {{-1.5, 0, 0, slot, 90, 90, 1, 0},
          {-1.0, 0, 0, slot, 0, 0, 1, 0},
          {-0.5, 0, 0, 0, 0, 0, 1, 0},
          {0, 0, 0, slot, 90, 90, 1, 0},
          {0.5, 0, 0, 0, 0, 0, 1, 0},
          {1.0, 0, 0, slot, 0, 0, 1, 0},
          {1.5, 0, 0, slot, 90, 90, 1, 0}}},
        {885, {{-0.5, 0, 0, 0, 0, 0, 1, 0}}},
        {887, {{-1.0365, 0, 0, 0, 0, 0, 1, 0}, {-0.5365, 0, 0, 0, 0, 0, 1, 0}}},
        {955,
         {{0, 0, 0, 0, 0, 0, 1, 1},
          {0.25, 0, 0, 0, 0, 0, 1, 1},
          {0.5, 0, 0, 0, 0, 0, 1, 1},
          {1.0, -0.5, 0, 0, 0, 0, 1, 1},
          {2.0, -1.0, 0, 0, 0, 0, 1, 1},
          {2.25, -1.0, 0, 0, 0, 0, 1, 1},
          {2.5, -1.0, 0, 0, 0, 0, 1, 1}}},
        // The centre hole comes last.
        {967, {{-0.25, 0, 0, 0, 0, 0, 1, 0}, {0.25, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 1, 0}}},
        // Two round holes, then one 1-inch slot cut and four uncut copies.
        {963,
         {{-1.0, 0, 0, 0, 0, 0, 1, 0},
          {-0.5, 0, 0, 0, 0, 0, 1, 0},
          {0.5, 0, 0, 1.0, 0, 0, 1, 0},
          {0.5, 0, 0, 1.0, 0, 0, 1, 1},
          {0.5, 0, 0, 1.0, 0, 0, 1, 1},
          {0.5, 0, 0, 1.0, 0, 0, 1, 1},
          {0.5, 0, 0, 1.0, 0, 0, 1, 1}}},
        // The third hole lands on the limit of its loop.
        {938, {{-c825, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 1, 0}, {c825, 0, 0, 0, 0, 0, 1, 0}}},
        {939, {{-0.5, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 1, 0}, {0.5, 0, 0, 0.1875, 0, 0, 1, 0}}},
        {42, {{-0.28125, 0, 0, 0, 0, 0, 1, 0}, {0.1875, 0, 0, 0.1875, 0, 0, 1, 0}}},
        {558, {{0, 0, 0, 0, 0, 0, 1, 0}, {0, 0.5, 0, 0, 0, 0, 1, 0}, {-0.5, 0, 0, 0.1875, 0, 0, 1, 0}}},
        // Eight holes: the running angle reaches pi/8 exactly.
        {953,
         {{-1.7062617261917168, rEnd, 0, 0, 0, 0, 1, 0},
          {-4.458676759656267 * std::sin(5 * std::numbers::pi / 56),
           -(1 - std::cos(5 * std::numbers::pi / 56)) * 4.458676759656267, 0, 0, 0, 0, 1, 0},
          {-4.458676759656267 * std::sin(3 * std::numbers::pi / 56),
           -(1 - std::cos(3 * std::numbers::pi / 56)) * 4.458676759656267, 0, 0, 0, 0, 1, 0},
          {-0.25, rMid, 0, 0, 0, 0, 1, 0},
          {0.25, rMid, 0, 0, 0, 0, 1, 0},
          {4.458676759656267 * std::sin(3 * std::numbers::pi / 56),
           -(1 - std::cos(3 * std::numbers::pi / 56)) * 4.458676759656267, 0, 0, 0, 0, 1, 0},
          {4.458676759656267 * std::sin(5 * std::numbers::pi / 56),
           -(1 - std::cos(5 * std::numbers::pi / 56)) * 4.458676759656267, 0, 0, 0, 0, 1, 0},
          {1.7062617261917168, rEnd, 0, 0, 0, 0, 1, 0}}},
        {475,
         {{0.438, 5.545, 0.036, 0, 0, std::atan2(5.545, 0.438) * degrees, 1, 1},
          {-0.45, 5.544, 0.012, 0, 0, std::atan2(5.544, -0.45) * degrees, 1, 1},
          {-2.129, 5.139, 0.012, 0, 0, std::atan2(5.139, -2.129) * degrees, 1, 1},
          {-3.612, 4.23, 0.012, 0, 0, std::atan2(4.23, -3.612) * degrees, 1, 1},
          {-0.248, 5.3185, 0.25, 0, 0, 0, 1, 1},
          {-3.9543, 3.602, 0.25, 0, 0, 0, 1, 1}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        // Fatal, since the same index then reads both the part's holes and the expected list.
        ASSERT_EQ(part->GetHoles().size(), c.holes.size());
        for (size_t i = 0; i < c.holes.size(); ++i)
        {
            const SHoleWant& w = c.holes[i];
            CHole* hole = part->GetHole(int(i));
            EXPECT_NEAR(hole->GetPosition().x, w.x, 1e-12) << "hole " << i;
            EXPECT_NEAR(hole->GetPosition().y, w.y, 1e-12) << "hole " << i;
            EXPECT_NEAR(hole->GetPosition().z, w.z, 1e-12) << "hole " << i;
            // Slot lengths and slot angles are compared exactly; positions and turns, which may
            // come out of trigonometry, get a tolerance.
            EXPECT_EQ(hole->GetSlotLength(), w.slot) << "hole " << i;
            EXPECT_EQ(hole->GetAngle(), w.angle) << "hole " << i;
            // On the channel segment's first four holes this is the polar angle of the hole
            // itself: (0.438, 5.545) gives about 85.5 degrees. Its last two have 0 here and are
            // turned about x and y instead, as checked after the loop.
            EXPECT_NEAR(hole->GetOrientation().z, w.turn, 1e-12) << "hole " << i;
            EXPECT_EQ(hole->GetKind(), 0) << "hole " << i;
            EXPECT_EQ(hole->IsVisible(), w.visible) << "hole " << i;
            EXPECT_EQ(hole->IsVirtual(), w.isVirtual) << "hole " << i;
        }
    }
    // The channel segment's wall holes lie level, their frames turned to face
    // along the wall.
    CPart* channel = Make(475);
    EXPECT_EQ(channel->GetHole(4)->GetOrientation().x, 90);
    // The polar angle plus a quarter turn: (-0.248, 5.3185) lies at about 92.7 degrees, so the
    // frame stands at about 182.7. The other wall hole comes to about 227.7.
    EXPECT_NEAR(channel->GetHole(4)->GetOrientation().y, std::atan2(5.3185, -0.248) * degrees + 90, 1e-12);
    EXPECT_NEAR(channel->GetHole(5)->GetOrientation().y, std::atan2(3.602, -3.9543) * degrees + 90, 1e-12);
}

// Checks the sixteen holes by formula instead of by list: their size and slot direction repeat
// every four holes, while the polar angle grows by 22.5 degrees from one to the next.
TEST_F(StripPartTest, RingsHaveSixteenHolesAndAnOpeningNoBoltReaches)
{
    struct SRing
    {
        int index;
        // Radius on which the hole centres lie.
        double circle;
        double opening;
        // Slot and slot angle less the polar angle for odd, quarter and other
        // even holes.
        double oddSlot, oddTurn, quarterSlot, quarterTurn, evenTurn;
    };
    // A turn of 90 or 270 lays the slot along the ring, and 0 lays it across. Hole 1 of the first
    // ring is at 22.5 degrees with its slot at 112.5; hole 0 of the second has its slot at 0,
    // pointing outwards.
    const SRing rings[] = {
        {532, 2.5, 2.25, 0.09375, 90, 0, 90, 90},
        {534, 1.5, 1.25, 0.1875, 270, 0.0625, 0, 270},
    };
    for (const SRing& ring : rings)
    {
        SCOPED_TRACE(ring.index);
        CPart* part = Make(ring.index);
        ASSERT_EQ(part->GetHoles().size(), 17u);
        for (int i = 0; i < 16; ++i)
        {
            CHole* hole = part->GetHole(i);
            // Multiples of 22.5 are exact in binary, which lets the slot angle below be compared
            // without a tolerance.
            const double a = 22.5 * i;
            EXPECT_NEAR(hole->GetPosition().x, ring.circle * std::cos(a * std::numbers::pi / 180), 1e-12)
                << "hole " << i;
            EXPECT_NEAR(hole->GetPosition().y, ring.circle * std::sin(a * std::numbers::pi / 180), 1e-12)
                << "hole " << i;
            // Holes 0, 4, 8 and 12 are the quarters; 2, 6, 10 and 14 are the other even ones,
            // which are round but still carry a slot angle.
            const bool odd = i % 2 == 1, quarter = i % 4 == 0;
            EXPECT_EQ(hole->GetSlotLength(), odd       ? ring.oddSlot
                                             : quarter ? ring.quarterSlot
                                                       : 0)
                << "hole " << i;
            EXPECT_EQ(hole->GetAngle(), a + (odd       ? ring.oddTurn
                                             : quarter ? ring.quarterTurn
                                                       : ring.evenTurn))
                << "hole " << i;
            EXPECT_EQ(hole->IsVisible(), 1) << "hole " << i;
        }
        CHole* opening = part->GetHole(16);
        // The opening stays in the hole list, so its index 16 is valid, but it must not count as
        // visible the way the sixteen before it do.
        EXPECT_EQ(opening->IsVisible(), 0);
        // Cut out of the disc all the same.
        ASSERT_FALSE(opening->GetContour().IsEmpty());
        // The distance is taken from (0, 0), which is the centre of the ring.
        for (const CPoint3& p : opening->GetContour().m_top)
            EXPECT_NEAR(std::hypot(p[0], p[1]), ring.opening, 1e-12);
        EXPECT_EQ(opening->GetPosition().x, 0);
        // A slot laid along the ring stays straight: it follows no radius.
        EXPECT_EQ(part->GetRadius(), ring.circle);
    }
}

struct SOutlineCase
{
    int index;
    // Includes the closing copy of the first point.
    size_t points;
    double minX, maxX, minY, maxY;
};

TEST_F(StripPartTest, Outlines)
{
    // The extents are those of the points themselves, so a round end drawn in steps can stop short
    // of its true circle: the 558 arm reaches -0.7462, not -0.75. A rack has two points a tooth:
    // 446 comes to 5 + 1 + 84 + 1 + 5 + 1 = 97, and 447 has 78 teeth, hence 156.
    const SOutlineCase cases[] = {
        {446, 97, -1.75, 1.75, -0.25, 0.34375}, // 42 teeth
        {447, 5 + 1 + 156 + 1 + 5 + 1, -3.25, 3.25, -0.25, 0.34375},
        {885, 13, -0.703125, 0.625, -0.1875, 0.1875}, // eye, blade and tip
        {750, 15, -1.23828125, 1.23828125, -0.171875, 0.171875},
        {767, 15, -12.23828125, 12.23828125, -0.171875, 0.171875},
        {42, 21, -0.453125, 0.453125, -0.25, 0.25},
        // The arms' round ends step 20 degrees from their edges.
        {558, 27, -0.5 - 0.25 * std::cos(std::numbers::pi / 18), 0.25, -0.25,
         0.5 + 0.25 * std::cos(std::numbers::pi / 18)},
        {532, 218, -3.0, 3.0, -3.0, 3.0},
        {534, 146, -2.0, 2.0, -2.0, 2.0},
    };
    for (const SOutlineCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        COutline outline;
        CPointArray normals;
        Make(c.index)->BuildOutline(outline, normals);
        // Top, bottom and normals run in parallel, one entry a point, so all three must have the
        // same count.
        ASSERT_EQ(outline.GetSize(), c.points);
        EXPECT_EQ(outline.m_bottom.size(), c.points);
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
        // Holds for the shapes in this table. The curved strip leaves out the closing copy and is
        // checked in a test of its own.
        EXPECT_EQ(outline.m_top.front(), outline.m_top.back()); // closed
    }
}

TEST_F(StripPartTest, TheRackOutlineRunsTipRootToTheMinusXEnd)
{
    COutline outline;
    CPointArray normals;
    Make(446)->BuildOutline(outline, normals);
    ASSERT_EQ(outline.GetSize(), 97u);
    // The +x end top, then tip and root in turn; tips at the points the
    // outline style draws its lines from, 6, 8, ... 2n + 4.
    EXPECT_NEAR(outline.m_top[5][0], 1.75, 1e-12);
    EXPECT_NEAR(outline.m_top[5][1], 0.271875, 1e-12);
    // The pitch is 1/12, so a tip lies half a pitch, 1/24, in from the end, and the root follows
    // another 1/24 further on.
    EXPECT_NEAR(outline.m_top[6][0], 1.75 - 1.0 / 24, 1e-12);
    // With 42 teeth the tips run from point 6 to 88, and the root after the last tip is point 89.
    for (int j = 6; j <= 2 * 42 + 4; j += 2)
    {
        EXPECT_NEAR(outline.m_top[size_t(j)][1], 0.34375, 1e-12) << "point " << j;
        EXPECT_NEAR(outline.m_top[size_t(j) + 1][1], 0.29375, 1e-12) << "point " << j + 1;
    }
    // From point 5 at 1.75, 84 steps of 1/24 cover 3.5 and end exactly on the other end of the
    // strip.
    EXPECT_NEAR(outline.m_top[89][0], -1.75, 1e-12); // the last root
    EXPECT_NEAR(outline.m_top[90][1], 0.271875, 1e-12);
    // The side facing the teeth's flanks.
    const double flank = std::atan2(1.0 / 24, 0.05);
    // A flank drops 0.05 over a run of 1/24, so the x part of its unit normal is cos(39.8
    // degrees), about 0.768. The sign changes from tip to root because the two flanks of a tooth
    // face opposite ways.
    EXPECT_NEAR(normals[6][0], -std::cos(flank), 1e-12);
    EXPECT_NEAR(normals[7][0], std::cos(flank), 1e-12);
    // No teeth count: an engagement with a rack strip takes size 1.
    CPart* rack = Make(446);
    EXPECT_EQ(rack->GetTeethCount(), 0);
    CEngagement engagement(rack, Make(447));
    EXPECT_EQ(engagement.GetSize1(), 1.0);
    EXPECT_EQ(engagement.GetSize2(), 1.0);
}

TEST_F(StripPartTest, ShapedOutlineDetails)
{
    // The narrow strip's straight edges stand inside its nominal length.
    COutline narrow;
    CPointArray narrowNormals;
    Make(750)->BuildOutline(narrow, narrowNormals);
    // Points 0 to 6 are the left round end from top to bottom, and 7 starts the right one. The
    // edge stops at 1.06640625 and the end adds the half width 0.171875, giving the extent
    // 1.23828125 found above, a little under half the nominal 2.5.
    EXPECT_NEAR(narrow.m_top[0][0], -1.06640625, 1e-12);
    EXPECT_NEAR(narrow.m_top[0][1], 0.171875, 1e-12);
    EXPECT_NEAR(narrow.m_top[6][0], -1.06640625, 1e-12);
    EXPECT_NEAR(narrow.m_top[7][0], 1.06640625, 1e-12);
    // The corner bracket's inner corner: one point.
    COutline corner;
    CPointArray cornerNormals;
    Make(559)->BuildOutline(corner, cornerNormals);
    // Counts the points at (-0.25, 0.25), where the edges of the two arms meet. A missing corner
    // gives 0, and one written by both arms gives 2.
    int inner = 0;
    for (const CPoint3& p : corner.m_top)
        inner += std::fabs(p[0] + 0.25) < 1e-12 && std::fabs(p[1] - 0.25) < 1e-12;
    EXPECT_EQ(inner, 1);
    // The curved strip: no arc begins on the point where the one before it
    // ended, and no closing copy.
    COutline curved;
    CPointArray curvedNormals;
    Make(953)->BuildOutline(curved, curvedNormals);
    // Keeps an empty outline from passing the loop unnoticed and makes the front and back reads
    // below valid.
    ASSERT_GT(curved.GetSize(), 10u);
    for (size_t i = 1; i < curved.GetSize(); ++i)
        EXPECT_NE(curved.m_top[i], curved.m_top[i - 1]) << "point " << i;
    EXPECT_NE(curved.m_top.front(), curved.m_top.back());
    // The S strip is drawn from its mesh alone.
    COutline s;
    CPointArray sNormals;
    Make(955)->BuildOutline(s, sNormals);
    EXPECT_TRUE(s.IsEmpty());
}

TEST_F(StripPartTest, MeshesAndTheirExtraTransforms)
{
    // Made only for their effect: the meshes are shared, and placing the holes of these parts is
    // what prepares them for the checks that follow.
    Make(955);
    Make(475);
    // The first part to place its holes built the edge flags.
    EXPECT_FALSE(SShapedStripMesh().AreEdgeFlagsPending());
    EXPECT_FALSE(ChannelSegmentMesh().AreEdgeFlagsPending());
    EXPECT_TRUE(SShapedStripMesh().IsValid()) << SShapedStripMesh().GetFault();
    EXPECT_TRUE(ChannelSegmentMesh().IsValid()) << ChannelSegmentMesh().GetFault();
    EXPECT_EQ(SShapedStripMesh().GetUnit(), CMesh::EUnit::metre);
    EXPECT_EQ(ChannelSegmentMesh().GetGroupCount(), 1);

    struct SCase
    {
        int index;
        std::array<float, 3> origin; // where the extra transform takes the origin
    };
    // The channel segment: (0, 5, 0), a half turn about y, then (2, 0, 0):
    // the origin goes to (-2, 5, 0).
    const SCase cases[] = {{955, {1.25f, -0.5f, 0}}, {559, {0, 0, -0.5f}}, {475, {-2, 5, 0}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        ASSERT_EQ(part->HasExtraTransform(), 1);
        CMatrixStack stack;
        part->ApplyExtraTransform(stack);
        float m[16];
        stack.Get(m);
        // The step nearest the shape acts first. For 475 the origin goes to (2, 0, 0), the half
        // turn takes it to (-2, 0, 0) and the lift to (-2, 5, 0); in the reverse order it would
        // end at (2, 5, 0).
        EXPECT_NEAR(m[12], c.origin[0], 1e-5f);
        EXPECT_NEAR(m[13], c.origin[1], 1e-5f);
        EXPECT_NEAR(m[14], c.origin[2], 1e-5f);
    }
    // Only the left-hand bracket has its drawing shifted, by -0.5 in z. That is the amount by
    // which the placement test expects its frame to stand at 0.5, while 558 stays at 0.
    EXPECT_EQ(Make(558)->HasExtraTransform(), 0);
    EXPECT_EQ(Make(475)->GetBoundingRadius(), 5.0);
    EXPECT_EQ(Make(558)->GetBoundingRadius(), 1.5);
}

} // namespace
