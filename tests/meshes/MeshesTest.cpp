#include "meshes/Meshes.h"

#include "framework/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace
{

using Point = std::array<double, 3>;

constexpr double kNutHeight = 0.19140625;

struct SExtent
{
    Point min, max;
};

struct SMeshCase
{
    const char* name;
    CMesh& (*mesh)();
    CMesh::EUnit unit;
    std::vector<int> triangles; // the counts each group should be near
    // From the stored unit to inches in the part's frame, as its class draws it.
    std::function<Point(Point)> place;
    std::vector<SExtent> extents; // per group, in inches
};

Point HalfTurnAboutZ(Point p)
{
    return {-p[0], -p[1], p[2]};
}

// Moved 0.21875 of its height along z, turned 90 degrees about x and then
// 180 about z (applied to the points in the reverse order).
Point NutPlacement(Point p)
{
    p = {-p[0], -p[1], p[2]};
    return {p[0], -p[2], p[1] + 0.21875 * kNutHeight};
}

const double kCorner = 0.125 / std::cos(M_PI / 6);

std::vector<SMeshCase> Cases()
{
    const double cm = 1 / 2.54, m = 1 / 0.0254;
    return {
        {"crank handle with grip",
         &CrankHandleWithGripMesh,
         CMesh::EUnit::centimetre,
         {330, 218},
         [cm](Point p) {
             return HalfTurnAboutZ({p[0] * cm, p[1] * cm, p[2] * cm});
         },
         {{{-0.58, -0.078, 0}, {0.078, 0.078, 5.25}}, {{-0.64, -0.14, 4.52}, {-0.36, 0.14, 5.22}}}},
        {"drift",
         &DriftMesh,
         CMesh::EUnit::centimetre,
         {180},
         [cm](Point p) {
             return Point{p[0] * cm, p[1] * cm, p[2] * cm};
         },
         {{{-0.08, -0.08, 0}, {0.08, 0.08, 4.25}}}},
        {"self-locking nut",
         &SelfLockNutMesh,
         CMesh::EUnit::metre,
         {784},
         [m](Point p) {
             return NutPlacement({p[0] * m, p[1] * m, p[2] * m});
         },
         {{{-0.125, -kCorner, -kNutHeight / 2}, {0.125, kCorner, kNutHeight / 2}}}},
    };
}

Point Vertex(const CMesh& mesh, int group, int32_t index)
{
    const double* v = mesh.GetVertices()[size_t(group)] + 3 * index;
    return {v[0], v[1], v[2]};
}

TEST(MeshesTest, MeshesHaveTheirUnitsGroupsAndExtents)
{
    for (const SMeshCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const CMesh& mesh = c.mesh();
        ASSERT_TRUE(mesh.IsValid()) << mesh.GetFault();
        EXPECT_EQ(mesh.GetUnit(), c.unit);
        ASSERT_EQ(mesh.GetGroupCount(), int(c.triangles.size()));
        for (int g = 0; g < mesh.GetGroupCount(); ++g)
        {
            SCOPED_TRACE(g);
            const int32_t count = mesh.GetTriangleCounts()[size_t(g)];
            EXPECT_NEAR(count, c.triangles[size_t(g)], c.triangles[size_t(g)] / 10);

            Point low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
            const int32_t* corners = mesh.GetCorners()[size_t(g)];
            for (int32_t i = 0; i < count * 3; ++i)
            {
                const Point p = c.place(Vertex(mesh, g, corners[2 * i]));
                for (int a = 0; a < 3; ++a)
                {
                    low[size_t(a)] = std::min(low[size_t(a)], p[size_t(a)]);
                    high[size_t(a)] = std::max(high[size_t(a)], p[size_t(a)]);
                }
            }
            for (size_t a = 0; a < 3; ++a)
            {
                EXPECT_NEAR(low[a], c.extents[size_t(g)].min[a], 0.005) << "axis " << a;
                EXPECT_NEAR(high[a], c.extents[size_t(g)].max[a], 0.005) << "axis " << a;
            }
        }
    }
}

// Closed, wound outward, and shaded with unit normals that face the same way
// as their triangles: what the outline pass and two-sided lighting rely on.
TEST(MeshesTest, EveryGroupIsAClosedOutwardSurface)
{
    for (const SMeshCase& c : Cases())
    {
        const CMesh& mesh = c.mesh();
        ASSERT_TRUE(mesh.IsValid());
        for (int g = 0; g < mesh.GetGroupCount(); ++g)
        {
            SCOPED_TRACE(testing::Message() << c.name << ", group " << g);
            const int32_t* corners = mesh.GetCorners()[size_t(g)];
            const float* normals = mesh.GetNormals()[size_t(g)];
            std::map<std::pair<int32_t, int32_t>, int> edges;
            double volume = 0;
            int disagreeing = 0;
            for (int32_t t = 0; t < mesh.GetTriangleCounts()[size_t(g)]; ++t)
            {
                const int32_t* tri = corners + 6 * t;
                const Point a = Vertex(mesh, g, tri[0]), b = Vertex(mesh, g, tri[2]),
                            d = Vertex(mesh, g, tri[4]);
                const Point u{b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                    v{d[0] - a[0], d[1] - a[1], d[2] - a[2]};
                const Point face{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                 u[0] * v[1] - u[1] * v[0]};
                volume += a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
                          a[2] * (b[0] * d[1] - b[1] * d[0]);
                for (int k = 0; k < 3; ++k)
                {
                    ++edges[{tri[2 * k], tri[2 * ((k + 1) % 3)]}];
                    const float* n = normals + 3 * tri[2 * k + 1];
                    EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 1e-6);
                    if (n[0] * face[0] + n[1] * face[1] + n[2] * face[2] <= 0)
                        ++disagreeing;
                }
            }
            EXPECT_GT(volume, 0);
            EXPECT_EQ(disagreeing, 0);
            for (const auto& [edge, count] : edges)
            {
                ASSERT_EQ(count, 1) << edge.first << "-" << edge.second;
                ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
            }
        }
    }
}

// Only creases are outlined: the drift's three edge rings (its end's rim,
// the chamfer and the start of the taper), each edge flagged in both of its
// triangles, and nothing of its smooth surfaces.
TEST(MeshesTest, EdgeFlagsOutlineTheCreasesOnly)
{
    CMesh& drift = const_cast<CMesh&>(DriftMesh());
    drift.PrepareEdgeFlags();
    EXPECT_FALSE(drift.AreEdgeFlagsPending());
    const uint8_t* flags = drift.GetEdgeFlags()[0];
    ASSERT_NE(flags, nullptr);
    int drawn = 0;
    for (int32_t i = 0; i < drift.GetTriangleCounts()[0] * 3; ++i)
        drawn += flags[i];
    EXPECT_EQ(drawn, 3 * 18 * 2);
    // Built once: the same buffer afterwards.
    drift.PrepareEdgeFlags();
    EXPECT_EQ(drift.GetEdgeFlags()[0], flags);
}

} // namespace
