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
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, Annulus(0.0815, 1.1875, 0, 0.0832), 74);
    return mesh;
}

CMeshBuilder BuildCommutatorContacts()
{
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, Annulus(0.55, 1.125, -0.008, 0.0), 84);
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

CMeshBuilder BuildShockFemale()
{
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kY, kZ, kX,
          {{0.0, 0.0, false},
           {0.2, 0.0, false},
           {0.22, 0.05, false},
           {0.22, 0.782, false},
           {0.16, 0.782, false},
           {0.16, 0.12, false},
           {0.0, 0.12, false}},
          40);
    return mesh;
}

CMeshBuilder BuildShockMale()
{
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kY, kZ, kX,
          {{0.0, 0.0, false},
           {0.2, 0.0, false},
           {0.2, 0.25, false},
           {0.12, 0.3, false},
           {0.12, 1.0, false},
           {0.0, 1.0, false}},
          44);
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
