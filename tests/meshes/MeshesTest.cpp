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

// The toothed meshes come near the triangle counts of their parts' guide
// figures, within a factor of two either way, group by group.
TEST(MeshesTest, ToothedMeshesComeNearTheirGuideCounts)
{
    struct SCase
    {
        const char* name;
        CMesh& (*mesh)();
        std::vector<int> guide;
    };
    const SCase cases[] = {
        {"tri-axle pinion 25b", &TriAxlePinion12Mesh, {528}},
        {"tri-axle pinion 25d", &TriAxlePinion24Mesh, {1318}},
        {"tri-axle pinion 26", &TriAxlePinion19Mesh, {1100}},
        {"tri-axle rod connector 213d", &TriAxleRodConnectorMesh, {590}},
        {"large toothed pinion 167c", &LargeToothedPinionMesh, {1056, 140}},
        {"tri-axle gear 27a", &TriAxleGearMesh, {4034}},
        {"tri-axle contrate 28", &TriAxleContrateMesh, {9745}},
        {"plastic sprocket P96", &PlasticSprocketMesh, {10136}},
        {"geared hub 187c", &GearedHubMesh, {7348}},
        {"geared roller race 167a", &GearedRollerRaceMesh, {5444, 9328}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CMesh& mesh = c.mesh();
        ASSERT_TRUE(mesh.IsValid()) << mesh.GetFault();
        ASSERT_EQ(mesh.GetGroupCount(), int(c.guide.size()));
        for (size_t g = 0; g < c.guide.size(); ++g)
        {
            const int count = mesh.GetTriangleCounts()[g];
            EXPECT_GE(2 * count, c.guide[g]) << "group " << g;
            EXPECT_LE(count, 2 * c.guide[g]) << "group " << g;
        }
    }
}

// Each toothed mesh has its part's number of teeth: the vertices at the
// tips (the farthest from the axis, or for a crown the farthest along it on
// its teeth's side) gather round as many angles, the axis being the mesh's
// thinnest extent.
TEST(MeshesTest, ToothedMeshesHaveTheirPartsTeeth)
{
    struct SCase
    {
        const char* name;
        CMesh& (*mesh)();
        int group;
        int crown; // 0 for teeth round the rim, -1 or +1 for the side along the axis they stand on
        int teeth;
    };
    const SCase cases[] = {
        {"tri-axle pinion 25b", &TriAxlePinion12Mesh, 0, 0, 12},
        {"tri-axle pinion 25d", &TriAxlePinion24Mesh, 0, 0, 24},
        {"tri-axle pinion 26", &TriAxlePinion19Mesh, 0, 0, 19},
        {"large toothed pinion 167c", &LargeToothedPinionMesh, 0, 0, 16},
        {"tri-axle gear 27a", &TriAxleGearMesh, 0, 0, 57},
        {"tri-axle contrate 28", &TriAxleContrateMesh, 0, -1, 52},
        {"plastic sprocket P96", &PlasticSprocketMesh, 0, 0, 20},
        {"geared roller race 167a", &GearedRollerRaceMesh, 1, 0, 192},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CMesh& mesh = c.mesh();
        ASSERT_TRUE(mesh.IsValid()) << mesh.GetFault();
        const double inches = CMesh::ScaleToInches(mesh.GetUnit());
        std::vector<Point> points;
        const int32_t* corners = mesh.GetCorners()[size_t(c.group)];
        for (int32_t i = 0; i < mesh.GetTriangleCounts()[size_t(c.group)] * 3; ++i)
        {
            const Point p = Vertex(mesh, c.group, corners[2 * i]);
            points.push_back({p[0] * inches, p[1] * inches, p[2] * inches});
        }
        Point low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
        for (const Point& p : points)
            for (size_t a = 0; a < 3; ++a)
            {
                low[a] = std::min(low[a], p[a]);
                high[a] = std::max(high[a], p[a]);
            }
        size_t axis = 0;
        for (size_t a = 1; a < 3; ++a)
            if (high[a] - low[a] < high[axis] - low[axis])
                axis = a;
        const size_t u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Every piece of a toothed mesh turns into itself about the axis, so
        // that the points' mean lies on it, whatever the count of teeth.
        double cu = 0, cv = 0;
        for (const Point& p : points)
        {
            cu += p[u] / double(points.size());
            cv += p[v] / double(points.size());
        }
        auto radius = [&](const Point& p) { return std::hypot(p[u] - cu, p[v] - cv); };
        double farthest = 0;
        for (const Point& p : points)
            farthest = std::max(farthest, radius(p));
        auto atTip = [&](const Point& p)
        {
            if (c.crown == 0)
                return radius(p) > farthest - 0.002;
            return (c.crown < 0 ? p[axis] - low[axis] : high[axis] - p[axis]) < 0.002 &&
                   radius(p) > 0.5 * farthest;
        };
        std::vector<double> angles;
        for (const Point& p : points)
            if (atTip(p))
                angles.push_back(std::atan2(p[v] - cv, p[u] - cu));
        ASSERT_FALSE(angles.empty());
        std::sort(angles.begin(), angles.end());
        const double pitch = 2 * M_PI / c.teeth;
        int gaps = angles.front() + 2 * M_PI - angles.back() > pitch / 2 ? 1 : 0;
        for (size_t i = 1; i < angles.size(); ++i)
            if (angles[i] - angles[i - 1] > pitch / 2)
                ++gaps;
        EXPECT_EQ(gaps, c.teeth);
    }
}

} // namespace
