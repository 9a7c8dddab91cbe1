/*
 * Builds meshes of rods, pins, a roller, a clutch, a nut and a socket head, each in a mesh local
 * to its builder and returned by value. Most shapes are a profile of radius and height turned into
 * rings and swept round an axis. Where a hexagon meets a round part, the sweep is left open there
 * and flat hexagon helpers fill the gap, which fits only if both sides use the same height, phase
 * and step count. The three-flatted rod is not a lathe shape, so its section is laid out point by
 * point and extruded.
 */
#include "RodFastenerModels.h"

#include <cmath>

namespace
{

// Each lathe takes its axis and then the next two axes in cyclic order (z with x, y; y with z, x),
// so the frames stay right-handed.
constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};

// 5/64 inch, so rods and pins are 5/32 inch across.
constexpr double kRodRadius = 0.078125;

// A lathe about z through the origin, n steps round.
CMeshBuilder LatheZ(const std::vector<SProfilePoint>& profile, int n)
{
    CMeshBuilder mesh;
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY, profile), n);
    return mesh;
}

// The flat face at height z between a regular hexagon round z (corner k at
// phase + k x 60 degrees, at cornerRadius) and a lathe ring of n points,
// n a multiple of 12 whose points fall under the corners. Each ring point
// joins the nearer corner of its side, the side's middle point both.
void HexagonToRingFace(CMeshBuilder& mesh, const SRing& ring, int n, double cornerRadius, double phase,
                       double z, double normalZ)
{
    const int normal = mesh.Normal({0, 0, normalZ});
    const int perSide = n / 6;
    // The ring step under corner 0: phase 30 degrees with n = 36 gives 3, and each side then spans
    // 6 steps.
    const int offset = int(std::lround(phase / (2 * M_PI) * n));
    // The k % 6 makes corner 6 repeat corner 0 exactly, so the last side closes on the first
    // without a rounding gap.
    auto corner = [&](int k)
    {
        const double a = phase + (k % 6) * M_PI / 3;
        return mesh.Vertex({cornerRadius * std::cos(a), cornerRadius * std::sin(a), z});
    };
    for (int k = 0; k < 6; ++k)
    {
        const int first = offset + k * perSide;
        const int c0 = corner(k), c1 = corner(k + 1);
        // The index runs up to offset + n, 39 in the example above, so RingPoint has to accept
        // indices beyond one turn.
        for (int j = first; j < first + perSide; ++j)
        {
            const int p0 = mesh.Vertex(CMeshBuilder::RingPoint(ring, j, n));
            const int p1 = mesh.Vertex(CMeshBuilder::RingPoint(ring, j + 1, n));
            mesh.Triangle(j < first + perSide / 2 ? c0 : c1, normal, p0, normal, p1, normal);
        }
        // The fans of the two corners meet at this point and leave one triangle along the
        // hexagon's side. With n = 36 a side has 6 + 1 triangles. The ring may lie inside or
        // outside the hexagon, but must not cross its sides.
        const int middle = mesh.Vertex(CMeshBuilder::RingPoint(ring, first + perSide / 2, n));
        mesh.Triangle(c0, normal, c1, normal, middle, normal);
    }
}

// The six walls of a hexagonal prism from z0 to z1, facing out (or into a
// socket with inward).
void HexagonWalls(CMeshBuilder& mesh, double cornerRadius, double phase, double z0, double z1, bool inward)
{
    for (int k = 0; k < 6; ++k)
    {
        // The corner after the last is the first, computed the same way.
        const double a0 = phase + k * M_PI / 3, a1 = phase + ((k + 1) % 6) * M_PI / 3;
        // The normal points along the middle of the wall and serves all its corners, so each wall
        // is shaded flat.
        const double mid = phase + (k + 0.5) * M_PI / 3;
        const double s = inward ? -1 : 1;
        const int n = mesh.Normal({s * std::cos(mid), s * std::sin(mid), 0});
        auto at = [&](double a, double z) {
            return mesh.Vertex({cornerRadius * std::cos(a), cornerRadius * std::sin(a), z});
        };
        const int b0 = at(a0, z0), b1 = at(a1, z0), t0 = at(a0, z1), t1 = at(a1, z1);
        mesh.Triangle(b0, n, b1, n, t1, n);
        mesh.Triangle(b0, n, t1, n, t0, n);
    }
}

// A hexagon filled at height z, facing normalZ.
void HexagonFace(CMeshBuilder& mesh, double cornerRadius, double phase, double z, double normalZ)
{
    const int n = mesh.Normal({0, 0, normalZ});
    auto at = [&](int k)
    {
        const double a = phase + k * M_PI / 3;
        return mesh.Vertex({cornerRadius * std::cos(a), cornerRadius * std::sin(a), z});
    };
    // A fan of four triangles from corner 0. The corner angles use the same expression as
    // HexagonWalls, so a floor and its walls meet exactly.
    for (int k = 1; k < 5; ++k)
        mesh.Triangle(at(0), n, at(k), n, at(k + 1), n);
}

} // namespace

// The rod runs from z = 0 to drawnLength. arcSteps must be at least 1, since the far end of each
// flat is added as the first point of the arc after it.
CMeshBuilder BuildTriAxleRod(double drawnLength, int arcSteps)
{
    constexpr double kRadius = 0.0797, kFlat = 0.0679;
    // Half the angle a flat takes up, from its distance to the axis over the radius: about 31.6
    // degrees, leaving arcs of about 56.8 degrees between the flats.
    const double half = std::acos(kFlat / kRadius);
    // The section counter-clockwise from the start of the flat facing +x;
    // flat[i] marks the edge from point i to i + 1.
    std::vector<double> angles;
    std::vector<bool> flat;
    for (int k = 0; k < 3; ++k)
    {
        const double centre = k * 2 * M_PI / 3;
        angles.push_back(centre - half);
        flat.push_back(true);
        for (int s = 0; s < arcSteps; ++s)
        {
            // The arc's end point is left out because it is the start of the next flat, so the
            // section has 3 x (arcSteps + 1) points, 15 for arcSteps = 4.
            angles.push_back(centre + half + (2 * M_PI / 3 - 2 * half) * s / arcSteps);
            flat.push_back(false);
        }
    }
    const size_t count = angles.size();
    CMeshBuilder mesh;
    auto point = [&](size_t i, double z) {
        return mesh.Vertex({kRadius * std::cos(angles[i % count]), kRadius * std::sin(angles[i % count]), z});
    };
    for (size_t i = 0; i < count; ++i)
    {
        // Wrapping joins the last arc to the first flat.
        const size_t j = (i + 1) % count;
        int n0, n1;
        if (flat[i])
        {
            // Adding half to the flat's start gives its centre direction, one normal for the whole
            // flat.
            const double mid = angles[i] + half;
            n0 = n1 = mesh.Normal({std::cos(mid), std::sin(mid), 0});
        }
        else
        {
            // Radial normals at both ends of the step shade the arc as round, while the edges to
            // the flats stay sharp.
            n0 = mesh.Normal({std::cos(angles[i]), std::sin(angles[i]), 0});
            n1 = mesh.Normal({std::cos(angles[j]), std::sin(angles[j]), 0});
        }
        mesh.Triangle(point(i, 0), n0, point(j, 0), n1, point(j, drawnLength), n1);
        mesh.Triangle(point(i, 0), n0, point(j, drawnLength), n1, point(i, drawnLength), n0);
    }
    for (int end = 0; end < 2; ++end)
    {
        const double z = end ? drawnLength : 0;
        const int n = mesh.Normal({0, 0, end ? 1.0 : -1.0});
        // A fan from point 0 covers the cap because the section is convex.
        for (size_t i = 1; i + 1 < count; ++i)
            mesh.Triangle(point(0, z), n, point(i, z), n, point(i + 1, z), n);
    }
    return mesh;
}

CMeshBuilder BuildSquaredEndRod()
{
    // The square starts 0.01 inside the round part, so the two overlap rather than merely touch.
    // Its half diagonal, 0.055 x 1.414 = 0.0778, stays just under the rod radius, keeping the
    // corners within the rod's outline.
    constexpr double kSquareFrom = 3.74, kEnd = 4.0, kHalfSide = 0.055;
    CMeshBuilder mesh =
        LatheZ({{0, 0, false}, {kRodRadius, 0.125, false}, {kRodRadius, 3.75, false}, {0, 3.75, false}}, 60);
    Box(mesh, {-kHalfSide, -kHalfSide, kSquareFrom}, {kHalfSide, kHalfSide, kEnd});
    return mesh;
}

CMeshBuilder BuildPivotAxle()
{
    // The profile starts and ends at radius 0, which closes both ends: a head 0.125 in radius,
    // then the shank, tapering over its last 0.04.
    return LatheZ({{0, 0, false},
                   {0.125, 0, false},
                   {0.125, 0.078125, false},
                   {kRodRadius, 0.078125, false},
                   {kRodRadius, 0.58, false},
                   {0.05, 0.62, false},
                   {0, 0.62, false}},
                  108);
}

CMeshBuilder BuildSocketHead()
{
    // Inches per millimetre, 1 / 25.4; the sizes below are given in millimetres.
    constexpr double kMm = 0.03937007874015748;
    const double outer = 3.25 * kMm, height = 2.0 * kMm, chamfer = 0.3 * kMm;
    // The socket is 2.5 mm across its flats; dividing the half width by cos 30 degrees gives the
    // corner radius, about 1.443 mm. Its depth leaves a floor 0.7 mm thick.
    const double socketCorner = 1.25 / std::cos(M_PI / 6) * kMm, socketDepth = 1.3 * kMm;
    const int sides = 36;
    // The profile stops at the chamfer's inner rim instead of the axis, leaving the top open for
    // the face round the socket.
    const std::vector<SRing> rings = CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                                              {{0, 0, false},
                                                               {outer, 0, false},
                                                               {outer, height - chamfer, false},
                                                               {outer - chamfer, height, false}});
    CMeshBuilder mesh;
    mesh.Sweep(rings, sides);
    HexagonToRingFace(mesh, rings.back(), sides, socketCorner, M_PI / 6, height, 1);
    HexagonWalls(mesh, socketCorner, M_PI / 6, height - socketDepth, height, true);
    HexagonFace(mesh, socketCorner, M_PI / 6, height - socketDepth, 1);
    return mesh;
}

CMeshBuilder BuildPalletPin()
{
    // The head lies below z = -0.3125 and the shank ends at z = 0, so the origin is at the shank's
    // tip.
    return LatheZ({{0, -0.40625, false},
                   {0.11, -0.40625, false},
                   {0.14, -0.37625, true},
                   {0.14, -0.3425, false},
                   {0.12, -0.3125, false},
                   {kRodRadius, -0.3125, false},
                   {kRodRadius, 0, false},
                   {0, 0, false}},
                  45);
}

CMeshBuilder BuildMiniShockPin()
{
    // The pin starts at y = 0.12, between the eye's bore at 0.086 and its outside at 0.16, so its
    // end face is buried in the wall and the bore stays clear. The eye's profile returns to its
    // first point, making a closed ring without caps.
    const int sides = 18;
    CMeshBuilder mesh;
    // The pin along +y, from inside the eye's wall.
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kY, kZ, kX,
                                        {{0, 0.12, false},
                                         {kRodRadius, 0.12, false},
                                         {kRodRadius, 1.15, false},
                                         {0.06, 1.1875, false},
                                         {0, 1.1875, false}}),
               sides);
    // The eye round z, a quarter inch wide.
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                        {{0.086, -0.125, false},
                                         {0.16, -0.125, false},
                                         {0.16, 0.125, false},
                                         {0.086, 0.125, false},
                                         {0.086, -0.125, false}}),
               sides);
    return mesh;
}

CMeshBuilder BuildWoodRoller()
{
    // The profile ends where it began, so its last stretch forms the bore. At 0.0815 the bore is
    // slightly wider than kRodRadius, and still is at the middle of its 21 flat facets (about
    // 0.0806).
    return LatheZ({{0.0815, -1.75, false},
                   {0.42, -1.75, false},
                   {0.46, -1.71, false},
                   {0.46, 1.71, false},
                   {0.42, 1.75, false},
                   {0.0815, 1.75, false},
                   {0.0815, -1.75, false}},
                  21);
}

CMeshBuilder BuildTriAxleClutch()
{
    CMeshBuilder mesh;
    // A closed profile about y: a wide collar up to 0.15, a short slope, then a narrower neck to
    // 0.25. The bore clears the 0.0797 radius of BuildTriAxleRod.
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kY, kZ, kX,
                                        {{0.0815, 0, false},
                                         {0.195, 0, false},
                                         {0.195, 0.15, false},
                                         {0.12, 0.17, false},
                                         {0.12, 0.25, false},
                                         {0.0815, 0.25, false},
                                         {0.0815, 0, false}}),
               38);
    return mesh;
}

CMeshBuilder BuildColletNut()
{
    constexpr double kCorner = 0.45866141732283466, kHexTop = 0.25, kTop = 0.4377952755905512;
    constexpr double kBore = 0.09, kCollet = 0.36;
    const int sides = 228;
    // The profile is open: it begins on the hexagon's top and ends at the foot of the bore, and
    // the two hexagon faces below close it. The 0.36 ring fits on the top because the hexagon's
    // flats lie about 0.397 from the axis. The 228 steps are 12 x 19, as HexagonToRingFace needs.
    const std::vector<SRing> rings = CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                                              {{kCollet, kHexTop, false},
                                                               {kCollet, 0.3, false},
                                                               {0.22, kTop, false},
                                                               {kBore, kTop, false},
                                                               {kBore, 0, false}});
    CMeshBuilder mesh;
    mesh.Sweep(rings, sides);
    HexagonWalls(mesh, kCorner, 0, 0, kHexTop, false);
    HexagonToRingFace(mesh, rings.front(), sides, kCorner, 0, kHexTop, 1);
    HexagonToRingFace(mesh, rings.back(), sides, kCorner, 0, 0, -1);
    return mesh;
}
