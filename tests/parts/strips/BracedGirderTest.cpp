// Braced girders: the hole rows, the lattice openings of the single, crossed
// and closed lattices, the open ends' outline and the bent braced girder.

#include "parts/strips/BracedGirder.h"
#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"

#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/Bends.h"
#include "framework/GeneralBend.h"
#include "framework/Hole.h"
#include "model/Model.h"
#include "parts/strips/BracedGirderCatalogue.h"

namespace
{

using BracedGirderTest = CFamilyPartTest<CBracedGirderBase>;

constexpr double kSingle = 0.15467960838455727; // half a single bar along x
constexpr double kDouble = 0.13810679320049754;

struct SBracedRow
{
    int index;
    const char* name;
    double length;
    int round;
    int openings;
};

const SBracedRow kRows[] = {
    {391, "C097", 3.5, 14, 3},     {392, "C097_2", 3.5, 14, 11}, {393, "C097_3", 3.5, 14, 7},
    {394, "C097a", 3.0, 12, 9},    {395, "C098", 2.5, 10, 2},    {396, "C098_2", 2.5, 10, 8},
    {397, "C098_3", 2.5, 10, 4},   {398, "C099", 12.5, 50, 12},  {399, "C099_2", 12.5, 50, 38},
    {400, "C099_3", 12.5, 50, 34}, {401, "C099a", 9.5, 38, 9},   {402, "C099a_2", 9.5, 38, 29},
    {403, "C099a_3", 9.5, 38, 25}, {404, "C099b", 7.5, 30, 7},   {405, "C099b_2", 7.5, 30, 23},
    {406, "C099b_3", 7.5, 30, 19}, {407, "C099c", 15.5, 62, 15}, {408, "C099d", 18.5, 74, 18},
    {409, "C099e", 24.5, 98, 24},  {410, "C100", 5.5, 22, 5},    {411, "C100_2", 5.5, 22, 17},
    {412, "C100_3", 5.5, 22, 13},  {413, "C100a", 4.5, 18, 4},   {414, "C100a_2", 4.5, 18, 14},
    {415, "C100a_3", 4.5, 18, 10}, {416, "C100b", 6.5, 26, 6},   {971, "CC371", 4.5, 12, 3},
};

// The centre of an opening's contour points (the closing copy left out).
std::array<double, 2> Centre(CHole* hole)
{
    const CPointArray& top = hole->GetContour().m_top;
    double x = 0, y = 0;
    for (size_t k = 0; k + 1 < top.size(); ++k)
    {
        x += top[k][0];
        y += top[k][1];
    }
    const double n = double(top.size() - 1);
    return {x / n, y / n};
}

TEST_F(BracedGirderTest, EveryGirderHasItsRowsThenItsOpenings)
{
    ASSERT_EQ(std::size(kRows), kBracedGirderIndices.size());
    for (const SBracedRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CBracedGirderBase* girder = Make(row.index);
        ASSERT_NE(girder, nullptr);
        EXPECT_STREQ(girder->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(girder->GetLength(), row.length);
        EXPECT_EQ(girder->GetWidth(), 2.0);
        EXPECT_EQ(girder->GetThickness(), 0.022);
        EXPECT_EQ(girder->GetWeight(), 3.2 * row.length);
        ASSERT_EQ(girder->GetHoles().size(), size_t(row.round + row.openings));
        EXPECT_EQ(girder->GetHoleCount(), row.round + row.openings);
        for (int i = 0; i < row.round + row.openings; ++i)
        {
            CHole* hole = girder->GetHole(i);
            if (i < row.round)
            {
                EXPECT_EQ(hole->GetKind(), 0) << "hole " << i;
                EXPECT_EQ(hole->IsVisible(), 1) << "hole " << i;
                continue;
            }
            // A cut-out: neither drawn as a hole nor offered to a bolt; its
            // contour closed, inside the lattice band, a normal per point.
            EXPECT_EQ(hole->GetKind(), 4) << "hole " << i;
            EXPECT_EQ(hole->IsVisible(), 0) << "hole " << i;
            const COutline& contour = hole->GetContour();
            ASSERT_GE(contour.GetSize(), 4u) << "hole " << i;
            EXPECT_EQ(contour.m_top.front(), contour.m_top.back()) << "hole " << i;
            EXPECT_EQ(hole->GetNormals().size(), contour.GetSize()) << "hole " << i;
            for (const CPoint3& p : contour.m_top)
            {
                EXPECT_LE(std::fabs(p[1]), 0.5 + 1e-12) << "hole " << i;
                EXPECT_LE(std::fabs(p[0]), row.length / 2) << "hole " << i;
                EXPECT_EQ(p[2], 0.011) << "hole " << i;
            }
        }
    }
}

TEST_F(BracedGirderTest, RoundHolesGoColumnByColumnTheLowerFirst)
{
    CBracedGirderBase* girder = Make(PartIndex::C098); // 2 1/2 inches
    for (int k = 0; k < 5; ++k)
    {
        const double x = -1.0 + 0.5 * k;
        EXPECT_EQ(girder->GetHole(2 * k)->GetPosition().x, x);
        EXPECT_EQ(girder->GetHole(2 * k)->GetPosition().y, -0.75);
        EXPECT_EQ(girder->GetHole(2 * k + 1)->GetPosition().x, x);
        EXPECT_EQ(girder->GetHole(2 * k + 1)->GetPosition().y, 0.75);
    }
}

TEST_F(BracedGirderTest, OpeningsLieWhereTheLatticeLeavesThem)
{
    struct SOpening
    {
        int hole;
        double x, y; // centre of the contour's points
        size_t points;
    };
    struct SCase
    {
        int index;
        std::vector<SOpening> openings;
    };
    const double d = kSingle;
    const double e = 0.2244;
    const double h2 = 0.5 - kDouble;
    // Trapezoid centres: the mean of its four corners.
    const double trapezoid97 = (4 * 1.5 - 2 + 2 * d) / 4;
    const SCase cases[] = {
        // 98: two end trapezoids, the -x one a half turn of the +x one.
        {395, {{10, (4 * 1.0 - 2 + 2 * d) / 4, 0.0, 5}, {11, -(4 * 1.0 - 2 + 2 * d) / 4, 0.0, 5}}},
        // 97: the -x trapezoid mirrored about the y axis, one triangle, apex up.
        {391,
         {{14, trapezoid97, 0.0, 5}, {15, -trapezoid97, 0.0, 5}, {16, 0.0, (0.5 - d - 0.5 - 0.5) / 3, 4}}},
        // 97_3: diamonds at 1, 0, -1; edge triangles at +-0.5 on both edges.
        {393,
         {{14, 1.0, 0.0, 5},
          {15, 0.0, 0.0, 5},
          {16, -1.0, 0.0, 5},
          {17, 0.5, (1.0 + kDouble) / 3, 4},
          {18, -0.5, -(1.0 + kDouble) / 3, 4},
          {19, 0.5, -(1.0 + kDouble) / 3, 4},
          {20, -0.5, (1.0 + kDouble) / 3, 4}}},
        // 97_2: and the four corner openings at the ends.
        {392,
         {{21, (2 * (1.75 - e) + 1.75 - 0.75 + kDouble) / 3, (1.0 + kDouble - (0.25 - e)) / 3, 4},
          {22, (2 * (1.75 - e) + 1.75 - 0.75 + kDouble) / 3, -(1.0 + kDouble - (0.25 - e)) / 3, 4},
          {23, -(2 * (1.75 - e) + 1.75 - 0.75 + kDouble) / 3, (1.0 + kDouble - (0.25 - e)) / 3, 4},
          {24, -(2 * (1.75 - e) + 1.75 - 0.75 + kDouble) / 3, -(1.0 + kDouble - (0.25 - e)) / 3, 4}}},
        // 97a: diamonds at 0.75 and -0.25, triangles at 0.25 and -0.75, the
        // +x corners and one opening across the band at -x.
        {394,
         {{12, 0.75, 0.0, 5},
          {13, -0.25, 0.0, 5},
          {14, 0.25, (1.0 + kDouble) / 3, 4},
          {15, -0.75, -(1.0 + kDouble) / 3, 4},
          {16, 0.25, -(1.0 + kDouble) / 3, 4},
          {17, -0.75, (1.0 + kDouble) / 3, 4},
          {20, (2 * (-1.5 + e) - 1.5 + 0.75 - kDouble) / 3, 0.0, 4}}},
        // C371: triangles at 1, 0, -1 after its 12 round holes.
        {971,
         {{12, 1.0, (0.5 - d - 1.0) / 3, 4},
          {13, 0.0, -(0.5 - d - 1.0) / 3, 4},
          {14, -1.0, (0.5 - d - 1.0) / 3, 4}}},
    };
    (void)h2;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CBracedGirderBase* girder = Make(c.index);
        for (const SOpening& o : c.openings)
        {
            CHole* hole = girder->GetHole(o.hole);
            EXPECT_EQ(hole->GetContour().GetSize(), o.points) << "hole " << o.hole;
            const auto centre = Centre(hole);
            EXPECT_NEAR(centre[0], o.x, 1e-12) << "hole " << o.hole;
            EXPECT_NEAR(centre[1], o.y, 1e-12) << "hole " << o.hole;
        }
    }
}

TEST_F(BracedGirderTest, OpeningNormalsLieAcrossAWallAndPointIntoTheOpening)
{
    // Each point's normal is square to one of the two walls that meet there
    // (a mirrored copy's run in reverse order) and points into the opening.
    for (int index : {391, 392, 394, 971})
    {
        SCOPED_TRACE(index);
        CBracedGirderBase* girder = Make(index);
        for (int i = index == 971 ? 12 : int(4 * girder->GetLength()); i < int(girder->GetHoles().size());
             ++i)
        {
            CHole* hole = girder->GetHole(i);
            const auto centre = Centre(hole);
            const CPointArray& top = hole->GetContour().m_top;
            const size_t n = top.size() - 1;
            for (size_t k = 0; k < n; ++k)
            {
                const CPoint3& p = top[k];
                const CPoint3& next = top[(k + 1) % n];
                const CPoint3& before = top[(k + n - 1) % n];
                const CPoint3& normal = hole->GetNormals()[k];
                const double alongNext = normal[0] * (next[0] - p[0]) + normal[1] * (next[1] - p[1]);
                const double alongBefore = normal[0] * (before[0] - p[0]) + normal[1] * (before[1] - p[1]);
                EXPECT_TRUE(std::fabs(alongNext) < 1e-12 || std::fabs(alongBefore) < 1e-12)
                    << "hole " << i << " point " << k;
                EXPECT_GT(normal[0] * (centre[0] - p[0]) + normal[1] * (centre[1] - p[1]), 0.0)
                    << "hole " << i << " point " << k;
            }
        }
    }
}

TEST_F(BracedGirderTest, OpenEndsOutlineHasSixtyOnePointPairs)
{
    CBracedGirderBase* girder = Make(393);
    COutline outline;
    CPointArray normals;
    girder->BuildOutline(outline, normals);
    ASSERT_EQ(outline.GetSize(), 61u);
    EXPECT_EQ(normals.size(), 61u);
    EXPECT_EQ(outline.m_top.front(), outline.m_top.back());
    // The short end face at x = -(L/2 - e), the rows ending round at +-1.0.
    double minX = 0, maxY = 0;
    for (const CPoint3& p : outline.m_top)
    {
        minX = std::min(minX, p[0]);
        maxY = std::max(maxY, std::fabs(p[1]));
    }
    // The end arc's points step 20 degrees from the top: none lies on the axis.
    EXPECT_NEAR(minX, -1.5 - 0.25 * std::cos(10 * 3.14159265358979323846 / 180), 1e-12);
    EXPECT_NEAR(maxY, 1.0, 1e-12);
    EXPECT_NEAR(outline.m_top[13][0], -1.75 + 0.2244, 1e-12);
    EXPECT_NEAR(outline.m_top[13][1], kDouble - (0.25 - 0.2244), 1e-12);
    // The closed and single girders keep the strip's rounded rectangle.
    COutline closed;
    CPointArray closedNormals;
    Make(392)->BuildOutline(closed, closedNormals);
    EXPECT_EQ(closed.GetSize(), 21u);
}

TEST_F(BracedGirderTest, TheBentGirderIsATrapezoidBentAlongItsMiddle)
{
    CBracedGirderBase* girder = Make(971);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(girder->GetHole(i)->GetPosition().x, -2.0 + 0.5 * i);
        EXPECT_EQ(girder->GetHole(i)->GetPosition().y, -0.75);
    }
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(girder->GetHole(9 + i)->GetPosition().x, -0.5 + 0.5 * i);
        EXPECT_EQ(girder->GetHole(9 + i)->GetPosition().y, 0.75);
    }
    COutline outline;
    CPointArray normals;
    girder->BuildOutline(outline, normals);
    EXPECT_EQ(outline.GetSize(), 21u);
    ASSERT_EQ(girder->GetBends()->GetCount(), 1);
    CGeneralBend* bend = girder->GetBends()->GetAt(0);
    EXPECT_NEAR(bend->GetDirection(), 90.0, 1e-6);
    EXPECT_NEAR(bend->GetOffset(), 0.0, 1e-6);
    EXPECT_NEAR(bend->GetLineAngle(), 90.0, 1e-6);
    // Placed so that its extra transform's frame is the identity: the upper
    // row stands up beyond the line.
    float frame[16];
    girder->GetReferenceFrame(nullptr, frame);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(frame[k], identity[k], 1e-5) << "element " << k;
    float lower[16], upper[16];
    girder->GetHole(4)->GetWorldMatrix(lower);
    girder->GetHole(10)->GetWorldMatrix(upper);
    EXPECT_NEAR(std::fabs(upper[14] - lower[14]), 0.75, 1e-5);
}

} // namespace
