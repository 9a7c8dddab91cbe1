#include "WheelModels.h"

#include <cmath>

namespace
{

constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};

// The closed section of a ring between two radii and two heights, run with
// the solid on its left.
std::vector<SProfilePoint> Annulus(double inner, double outer, double h0, double h1)
{
    return {
        {inner, h0, false}, {outer, h0, false}, {outer, h1, false}, {inner, h1, false}, {inner, h0, false}};
}

void Lathe(CMeshBuilder& mesh, SVec origin, SVec axis, SVec u, SVec v,
           const std::vector<SProfilePoint>& profile, int steps)
{
    mesh.Sweep(CMeshBuilder::LatheRings(origin, axis, u, v, profile), steps);
}

// A box of half-axes a, b, c round the centre, each face wound outwards.
void AddBox(CMeshBuilder& mesh, SVec centre, SVec a, SVec b, SVec c)
{
    int corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] = mesh.Vertex(centre + (i & 1 ? 1.0 : -1.0) * a + (i & 2 ? 1.0 : -1.0) * b +
                                (i & 4 ? 1.0 : -1.0) * c);
    const SVec axes[3] = {a, b, c};
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
        {
            const int bit = 1 << axis, o1 = 1 << ((axis + 1) % 3), o2 = 1 << ((axis + 2) % 3);
            const int base = side ? bit : 0;
            const int n = mesh.Normal((side ? 1.0 : -1.0) * Normalised(axes[axis]));
            const int p0 = corner[base], p1 = corner[base | o1], p2 = corner[base | o1 | o2],
                      p3 = corner[base | o2];
            mesh.Triangle(p0, n, p1, n, p2, n);
            mesh.Triangle(p0, n, p2, n, p3, n);
        }
}

std::vector<SProfilePoint> TorusProfile(double radius, double section, double height, int sectionSteps)
{
    std::vector<SProfilePoint> profile;
    for (int k = 0; k <= sectionSteps; ++k)
    {
        const double a = 2 * M_PI * (k % sectionSteps) / sectionSteps;
        profile.push_back({radius + section * std::cos(a), height + section * std::sin(a), true});
    }
    return profile;
}

} // namespace

CMeshBuilder BuildCommutatorDisc()
{
    // The bored disc and its two arms out along x, each ending in an eye
    // round one of the holes at x = +-1.
    CMeshBuilder mesh;
    // Its face holds the contact ring in a shallow groove.
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY,
          {{0.0815, 0, false},
           {0.42, 0, false},
           {0.42, 0.008, false},
           {0.7, 0.008, false},
           {0.7, 0, false},
           {0.734, 0, false},
           {0.734, 0.0832, false},
           {0.0815, 0.0832, false},
           {0.0815, 0, false}},
          60);
    for (const double side : {-1.0, 1.0})
    {
        Lathe(mesh, {side, 0, 0}, kZ, kX, kY, Annulus(0.086, 0.1875, 0, 0.0832), 24);
        AddBox(mesh, {side * 0.78, 0, 0.0416}, {0.1, 0, 0}, {0, 0.11, 0}, {0, 0, 0.0416});
    }
    return mesh;
}

CMeshBuilder BuildCommutatorContacts()
{
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, Annulus(0.42, 0.7, 0.0, 0.008), 84);
    return mesh;
}

CMeshBuilder BuildGroovedPulley(double outerRadius, double grooveRadius, double width, bool alongY, int steps)
{
    const double h = width / 2, bore = 0.0815;
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, alongY ? kY : kZ, alongY ? kZ : kX, alongY ? kX : kY,
          {{bore, -h, false},
           {outerRadius, -h, false},
           {outerRadius, -h / 2, false},
           {grooveRadius, 0, false},
           {outerRadius, h / 2, false},
           {outerRadius, h, false},
           {bore, h, false},
           {bore, -h, false}},
          steps);
    return mesh;
}

CMeshBuilder BuildPiercedPulley(double outerRadius, double grooveRadius, double width, double web,
                                double holeDistance, int holes, int steps)
{
    const double h = width / 2, rimInner = holeDistance + 0.1;
    CMeshBuilder mesh;
    // The rim with its groove, the web between the hub and the rim, and the
    // hub round the bore; a web as wide as the pulley is its own hub.
    Lathe(mesh, {0, 0, 0}, kY, kZ, kX,
          {{rimInner, -h, false},
           {outerRadius, -h, false},
           {outerRadius, -h / 2, false},
           {grooveRadius, 0, false},
           {outerRadius, h / 2, false},
           {outerRadius, h, false},
           {rimInner, h, false},
           {rimInner, -h, false}},
          steps);
    const double hub = web < width ? 0.2 : 0.0815;
    if (web < width)
        Lathe(mesh, {0, 0, 0}, kY, kZ, kX, Annulus(0.0815, hub, -h, h), steps);
    // The holes sit in every other sector, centred on the angles the class
    // gives (8 on the axes and diagonals, or 3 at 60, 180 and 300 degrees).
    const int sectors = holes == 8 ? 8 : 2 * holes;
    const double step = 2 * M_PI / sectors;
    std::vector<SRingHole> cut;
    for (int k = 0; k < sectors; k += sectors / holes)
        cut.push_back({step * k + (holes == 8 ? 0 : step), holeDistance, 0.086});
    PiercedRing(mesh, {0, 0, 0}, kY, kZ, kX, hub - 0.005 * (web < width), rimInner + 0.01, -web / 2, web / 2,
                sectors, holes == 8 ? -step / 2 : step / 2, cut, 6, 5);
    return mesh;
}

// The eye that the bodies' cross hole passes, at `at` on the body's axis
// (the mesh's y), 0.08 off it along x where the hole's 0.25 runs.
void AddShockEye(CMeshBuilder& mesh, double at)
{
    Lathe(mesh, {-0.045, at, 0}, kX, kY, kZ, Annulus(0.086, 0.16, 0, 0.25), 40);
}

CMeshBuilder BuildShockFemale()
{
    // The tube opens at y = 0 for the male's piston; its closed end carries
    // a neck and the eye, whose hole lies on the body's end at y = 0.782.
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kY, kZ, kX,
          {{0.0, 0.54, false},
           {0.16, 0.54, false},
           {0.16, 0.0, false},
           {0.2, 0.0, false},
           {0.22, 0.04, false},
           {0.22, 0.56, false},
           {0.1, 0.6, false},
           {0.07, 0.6, false},
           {0.07, 0.67, false},
           {0.0, 0.67, false}},
          40);
    AddShockEye(mesh, 0.782);
    return mesh;
}

CMeshBuilder BuildShockMale()
{
    // The piston's head at y = 0, its rod, and the eye at the rod's end.
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kY, kZ, kX,
          {{0.0, 0.0, false},
           {0.15, 0.0, false},
           {0.15, 0.25, false},
           {0.09, 0.3, false},
           {0.09, 0.88, false},
           {0.0, 0.88, false}},
          44);
    AddShockEye(mesh, 1.0);
    return mesh;
}

CMeshBuilder BuildSpokedWheel(double rimRadius, double rimDepth, double width, int spokes, int steps)
{
    CMeshBuilder mesh;
    constexpr double kHub = 0.25;
    if (spokes == 0)
    {
        Lathe(mesh, {0, 0, 0}, kZ, kX, kY, Annulus(0.0815, rimRadius, 0, width), steps);
        return mesh;
    }
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, Annulus(rimRadius - rimDepth, rimRadius, 0, width), steps);
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, Annulus(0.0815, kHub, 0, width), steps);
    const double span = rimRadius - rimDepth - kHub;
    for (int i = 0; i < spokes; ++i)
    {
        const double a = 2 * M_PI * i / spokes;
        const SVec radial{std::cos(a), std::sin(a), 0}, across{-std::sin(a), std::cos(a), 0};
        // Spokes stop short of the rings they join, so that no edge is shared.
        AddBox(mesh, (kHub + span / 2) * radial + SVec{0, 0, width / 2}, (span / 2 - 0.001) * radial,
               0.04 * across, SVec{0, 0, width / 4});
    }
    return mesh;
}

CMeshBuilder BuildTorus(double radius, double section, double height, int steps, int sectionSteps)
{
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, TorusProfile(radius, section, height, sectionSteps), steps);
    return mesh;
}

CMeshBuilder BuildDisc(double inner, double outer, double z0, double z1, int steps, SVec origin)
{
    CMeshBuilder mesh;
    Lathe(mesh, origin, kZ, kX, kY, Annulus(inner, outer, z0, z1), steps);
    return mesh;
}

CMeshBuilder BuildTorusAbout(SVec origin, SVec axis, SVec u, SVec v, double radius, double section, int steps,
                             int sectionSteps)
{
    CMeshBuilder mesh;
    Lathe(mesh, origin, axis, u, v, TorusProfile(radius, section, 0, sectionSteps), steps);
    return mesh;
}

CMeshBuilder BuildBlock(double radius, double angle, double z, double halfWidth, double halfDepth,
                        double halfHeight, SVec origin)
{
    CMeshBuilder mesh;
    const SVec radial{std::cos(angle), std::sin(angle), 0}, across{-std::sin(angle), std::cos(angle), 0};
    AddBox(mesh, origin + radius * radial + SVec{0, 0, z}, halfDepth * radial, halfWidth * across,
           SVec{0, 0, halfHeight});
    return mesh;
}

CMeshBuilder BuildHubbedRing(SVec origin, SVec axis, SVec u, SVec v, double rimRadius, double section,
                             int sectionSteps, double hubRadius, double hubFrom, double hubTo, int spokes,
                             double spokeHeight, int steps)
{
    CMeshBuilder mesh = BuildTorusAbout(origin, axis, u, v, rimRadius, section, steps, sectionSteps);
    Lathe(mesh, origin, axis, u, v, Annulus(0.0815, hubRadius, hubFrom, hubTo), steps / 2);
    const double from = hubRadius - 0.01, to = rimRadius - section * 0.5;
    for (int i = 0; i < spokes; ++i)
    {
        const double a = 2 * M_PI * i / spokes;
        const SVec radial = std::cos(a) * u + std::sin(a) * v, across = -std::sin(a) * u + std::cos(a) * v;
        AddBox(mesh, origin + ((from + to) / 2) * radial + spokeHeight * axis, ((to - from) / 2) * radial,
               (section * 0.45) * across, (section * 0.45) * axis);
    }
    return mesh;
}

CMeshBuilder BuildWebbedRing(SVec origin, SVec axis, SVec u, SVec v, double rimRadius, double section,
                             int sectionSteps, double hubRadius, double hubFrom, double hubTo, double web,
                             int steps)
{
    CMeshBuilder mesh = BuildTorusAbout(origin, axis, u, v, rimRadius, section, steps, sectionSteps);
    Lathe(mesh, origin, axis, u, v, Annulus(0.0815, hubRadius, hubFrom, hubTo), steps / 2);
    Lathe(mesh, origin, axis, u, v, Annulus(hubRadius - 0.01, rimRadius - section * 0.5, -web / 2, web / 2),
          steps);
    return mesh;
}

CMeshBuilder BuildSplitSteeringWheel()
{
    // Its axis is y; the split boss round the tri-axle bore carries the two
    // clamping holes at x = +-0.25, two spokes run out to the rim along z.
    CMeshBuilder mesh = BuildHubbedRing({0, 0, 0}, kY, kZ, kX, 0.6, 0.07, 8, 0.13, -0.1666666666666667,
                                        0.0833333333333333, 2, -0.02, 96);
    PiercedRing(mesh, {0, 0, 0}, kY, kZ, kX, 0.125, 0.4, -0.1166666666666667, 0.0833333333333333, 4,
                -M_PI / 4, {{M_PI / 2, 0.25, 0.086}, {3 * M_PI / 2, 0.25, 0.086}}, 8, 6);
    return mesh;
}

CMeshBuilder BuildPiercedDisc(double inner, double outer, double z0, double z1, double holeDistance,
                              const std::vector<double>& holeAngles, int sectors, double phase, SVec origin)
{
    CMeshBuilder mesh;
    std::vector<SRingHole> holes;
    for (const double a : holeAngles)
        holes.push_back({a, holeDistance, 0.086});
    PiercedRing(mesh, origin, kZ, kX, kY, inner, outer, z0, z1, sectors, phase, holes, 8, 6);
    return mesh;
}

CMeshBuilder BuildWheelCentre(SVec origin)
{
    // The hub round the bore, the thin disc with its three holes, the rim
    // that carries the blocks.
    CMeshBuilder mesh =
        BuildPiercedDisc(0.19, 0.71, 0, 0.04, 0.3, {M_PI / 6, 5 * M_PI / 6, 3 * M_PI / 2}, 6, 0, origin);
    Lathe(mesh, origin, kZ, kX, kY, Annulus(0.0815, 0.2, 0, 0.31), 40);
    Lathe(mesh, origin, kZ, kX, kY, Annulus(0.7, 0.8, 0, 0.31), 46);
    return mesh;
}

CMeshBuilder BuildFlywheelBody()
{
    // A heavy rim and hub joined by a thinner web, bored through.
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY,
          {{0.0815, 0, false},
           {0.3, 0, false},
           {0.3, 0.1, false},
           {1.1, 0.1, false},
           {1.1, 0, false},
           {1.375, 0, false},
           {1.375, 0.35, false},
           {1.1, 0.35, false},
           {1.1, 0.25, false},
           {0.3, 0.25, false},
           {0.3, 0.35, false},
           {0.0815, 0.35, false},
           {0.0815, 0, false}},
          96);
    return mesh;
}
