#include "Models.h"

#include <cmath>

namespace
{

constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};

// The rods' radius, and the sphere their rounded ends are cut from.
constexpr double kRodRadius = 0.078125;
constexpr double kCapSphere = 0.1;

// ---- crank handle ----

constexpr int kRodSides = 15;
constexpr double kShaft = 3.5;       // straight shaft before the dog-leg
constexpr double kBendRadius = 0.25; // of the rod's centre line in each bend
constexpr double kLegLength = 0.5;   // the straight 45 degree leg
constexpr double kHandleEnd = 5.25;  // the rounded tip
constexpr int kBendSteps = 3;

// A ring of the rod where its centre line passes `centre` heading at `angle`
// from +z toward +x; normals radial.
SRing RodRing(SVec centre, double angle)
{
    const SVec axis{std::sin(angle), 0, std::cos(angle)};
    const SVec u{std::cos(angle), 0, -std::sin(angle)};
    return {centre, u, kY, axis, kRodRadius, 1, 0, 1, 0};
}

} // namespace

CMeshBuilder BuildCrankHandleRod()
{
    std::vector<SRing> rings;
    // The flat start, facing -z.
    rings.push_back({{0, 0, 0}, kX, kY, kZ, 0, 0, -1, 0, -1});
    SRing start = RodRing({0, 0, 0}, 0);
    start.normalInRadial = 0;
    start.normalInAxial = -1;
    rings.push_back(start);

    // Out of line toward +x: the centre of the first bend lies on +u.
    const double leg = M_PI / 4;
    const SVec bend1{kBendRadius, 0, kShaft};
    for (int i = 0; i <= kBendSteps; ++i)
    {
        const double a = leg * i / kBendSteps;
        rings.push_back(RodRing(bend1 - kBendRadius * SVec{std::cos(a), 0, -std::sin(a)}, a));
    }
    const SVec legEnd = rings.back().centre + kLegLength * SVec{std::sin(leg), 0, std::cos(leg)};
    // Back into the shaft's direction: the centre of the second bend on -u.
    const SVec bend2 = legEnd - kBendRadius * SVec{std::cos(leg), 0, -std::sin(leg)};
    for (int i = kBendSteps; i >= 0; --i)
    {
        const double a = leg * i / kBendSteps;
        rings.push_back(RodRing(bend2 + kBendRadius * SVec{std::cos(a), 0, -std::sin(a)}, a));
    }

    // The rounded end: a cap of the rods' sphere, whose rim is the rod.
    const double offset = rings.back().centre.x;
    const double rise = std::sqrt(kCapSphere * kCapSphere - kRodRadius * kRodRadius);
    const SVec sphere{offset, 0, kHandleEnd - kCapSphere};
    SRing rim = RodRing(sphere + rise * kZ, 0);
    rim.normalOutRadial = kRodRadius / kCapSphere;
    rim.normalOutAxial = rise / kCapSphere;
    rings.push_back(rim);
    const double half = std::asin(kRodRadius / kCapSphere) / 2;
    SRing middle = RodRing(sphere + kCapSphere * std::cos(half) * kZ, 0);
    middle.radius = kCapSphere * std::sin(half);
    middle.normalInRadial = middle.normalOutRadial = std::sin(half);
    middle.normalInAxial = middle.normalOutAxial = std::cos(half);
    rings.push_back(middle);
    rings.push_back({sphere + kCapSphere * kZ, kX, kY, kZ, 0, 0, 1, 0, 1});

    CMeshBuilder mesh;
    mesh.Sweep(rings, kRodSides);
    return mesh;
}

CMeshBuilder BuildCrankHandleGrip()
{
    // A sleeve on the rod: rounded outer rims, flat ends, its bore the rod.
    const double bottom = 4.52, top = 5.22, outer = 0.14, rim = 0.125, round = 0.015;
    const std::vector<SProfilePoint> profile = {
        {kRodRadius, top, false},       {kRodRadius, bottom, false}, {rim, bottom, false},
        {outer, bottom + round, false}, {outer, top - round, false}, {rim, top, false},
        {kRodRadius, top, false},
    };
    CMeshBuilder mesh;
    mesh.Sweep(CMeshBuilder::LatheRings({0.5, 0, 0}, kZ, kX, kY, profile), 18);
    return mesh;
}

CMeshBuilder BuildDrift()
{
    const double bar = 0.08;
    const std::vector<SProfilePoint> profile = {
        {0, 0, false},      {0.07, 0, false},     {bar, 0.01, false}, {bar, 3.75, false},
        {0.01, 4.24, true}, {0.006, 4.248, true}, {0, 4.25, false},
    };
    CMeshBuilder mesh;
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY, profile), 18);
    return mesh;
}

CMeshBuilder BuildSelfLockNut()
{
    const double height = 0.19140625;
    const double bottom = -0.28125 * height, top = 0.71875 * height;
    const double hexTop = bottom + 0.125; // the metal body
    const double collar = 0.118, collarTop = hexTop + 0.02;
    const double domeInner = 0.095, bore = 0.08;
    const int sides = 48; // round the collar, the insert and the bore

    // Round the axis (y) the angle runs from +x toward +z, as the hexagon's
    // corners do.
    std::vector<SProfilePoint> profile = {{collar, hexTop, false}};
    const int domeSteps = 4;
    for (int i = 0; i <= domeSteps; ++i)
    {
        const double t = M_PI / 2 * i / domeSteps;
        profile.push_back({domeInner + (collar - domeInner) * std::cos(t),
                           collarTop + (top - collarTop) * std::sin(t), true});
    }
    profile.push_back({bore, top, false});
    profile.push_back({bore, bottom, false});
    const std::vector<SRing> rings = CMeshBuilder::LatheRings({0, 0, 0}, kY, kX, kZ, profile);
    CMeshBuilder mesh;
    mesh.Sweep(rings, sides);

    // The hexagon, 1/4 inch across flats, its corners at 30 degrees plus
    // multiples of 60.
    const double corner = 0.125 / std::cos(M_PI / 6);
    auto hexCorner = [&](int k, double y)
    {
        const double b = M_PI / 6 + (k % 6) * M_PI / 3;
        return SVec{corner * std::cos(b), y, corner * std::sin(b)};
    };
    for (int k = 0; k < 6; ++k)
    {
        const double b = M_PI / 3 + k * M_PI / 3;
        const int n = mesh.Normal({std::cos(b), 0, std::sin(b)});
        const int a0 = mesh.Vertex(hexCorner(k, bottom)), a1 = mesh.Vertex(hexCorner(k + 1, bottom));
        const int b0 = mesh.Vertex(hexCorner(k, hexTop)), b1 = mesh.Vertex(hexCorner(k + 1, hexTop));
        mesh.Triangle(a0, n, a1, n, b1, n);
        mesh.Triangle(a0, n, b1, n, b0, n);
    }
    // The flat faces between the hexagon and a ring of the lathe: each ring
    // point joins the nearer corner of its side, the side's middle both.
    auto face = [&](const SRing& ring, double y, double ny)
    {
        const int n = mesh.Normal({0, ny, 0});
        const int perSide = sides / 6;
        for (int k = 0; k < 6; ++k)
        {
            const int first = perSide / 2 + k * perSide; // the ring point under corner k
            const int c0 = mesh.Vertex(hexCorner(k, y)), c1 = mesh.Vertex(hexCorner(k + 1, y));
            for (int j = first; j < first + perSide; ++j)
            {
                const int p0 = mesh.Vertex(CMeshBuilder::RingPoint(ring, j, sides));
                const int p1 = mesh.Vertex(CMeshBuilder::RingPoint(ring, j + 1, sides));
                mesh.Triangle(j < first + perSide / 2 ? c0 : c1, n, p0, n, p1, n);
            }
            const int middle = mesh.Vertex(CMeshBuilder::RingPoint(ring, first + perSide / 2, sides));
            mesh.Triangle(c0, n, c1, n, middle, n);
        }
    };
    face(rings.front(), hexTop, 1);
    face(rings.back(), bottom, -1);
    return mesh;
}
