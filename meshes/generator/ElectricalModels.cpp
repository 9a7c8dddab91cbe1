#include "ElectricalModels.h"

#include "CompositeModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

void Tube(CMeshBuilder& mesh, SVec origin, SVec axis, SVec u, SVec v, double inner, double outer, double z0,
          double z1, int n)
{
    mesh.Sweep(CMeshBuilder::LatheRings(origin, axis, u, v,
                                        {{inner, z0, false},
                                         {outer, z0, false},
                                         {outer, z1, false},
                                         {inner, z1, false},
                                         {inner, z0, false}}),
               n);
}

void HoledSlab(CMeshBuilder& mesh, SVec origin, SVec u, SVec v, double u0, double u1, double v0, double v1,
               double w0, double w1, const std::vector<SSlabHole>& holes, int segments)
{
    const SVec w = Cross(u, v);
    auto point = [&](double a, double b, double c) { return origin + a * u + b * v + c * w; };
    constexpr double kMargin = 0.03; // of face round a hole inside its cell
    constexpr double kGap = 0.005;   // the narrowest cell kept
    auto reach = [](const SSlabHole& hole, bool alongV)
    { return hole.radius + std::fabs(alongV ? std::sin(hole.angle) : std::cos(hole.angle)) * hole.slot / 2; };

    // The grid's lines: the slab's edges and a pair either side of each hole.
    std::vector<double> us{u0, u1}, vs{v0, v1};
    for (const SSlabHole& hole : holes)
        for (double side : {-1.0, 1.0})
        {
            const double a = hole.u + side * (reach(hole, false) + kMargin);
            if (a > u0 + kGap && a < u1 - kGap)
                us.push_back(a);
            const double b = hole.v + side * (reach(hole, true) + kMargin);
            if (b > v0 + kGap && b < v1 - kGap)
                vs.push_back(b);
        }
    auto tidy = [](std::vector<double>& lines)
    {
        std::sort(lines.begin(), lines.end());
        std::vector<double> kept;
        for (double line : lines)
            if (kept.empty() || line - kept.back() > 1e-6)
                kept.push_back(line);
        lines = kept;
    };
    // A line through another hole is left out: that hole's own lines bound it.
    auto clear = [&](std::vector<double>& lines, bool alongV)
    {
        std::vector<double> kept;
        for (double line : lines)
            if (std::none_of(holes.begin(), holes.end(),
                             [&](const SSlabHole& hole)
                             {
                                 const double centre = alongV ? hole.v : hole.u;
                                 return std::fabs(line - centre) < reach(hole, alongV) + 0.002;
                             }))
                kept.push_back(line);
        lines = kept;
    };
    clear(us, false);
    clear(vs, true);
    tidy(us);
    tidy(vs);
    auto cellOf = [](const std::vector<double>& lines, double at)
    {
        const size_t i = size_t(std::upper_bound(lines.begin(), lines.end(), at) - lines.begin());
        return i == 0 || i >= lines.size() ? std::string::npos : i - 1;
    };

    // The cell each hole is cut from.
    std::map<std::pair<size_t, size_t>, size_t> holed;
    for (size_t h = 0; h < holes.size(); ++h)
    {
        const SSlabHole& hole = holes[h];
        const size_t i = cellOf(us, hole.u), j = cellOf(vs, hole.v);
        if (i == std::string::npos || j == std::string::npos || us[i] > hole.u - reach(hole, false) - 0.002 ||
            us[i + 1] < hole.u + reach(hole, false) + 0.002 || vs[j] > hole.v - reach(hole, true) - 0.002 ||
            vs[j + 1] < hole.v + reach(hole, true) + 0.002)
            throw std::runtime_error("the hole at (" + std::to_string(hole.u) + ", " +
                                     std::to_string(hole.v) +
                                     ") of a slab leaves it or is crossed by another's lines");
        if (!holed.emplace(std::pair{i, j}, h).second)
            throw std::runtime_error("two holes of a slab share a cell");
    }

    for (int side : {1, -1})
    {
        const double depth = side > 0 ? w1 : w0;
        const int n = mesh.Normal(double(side) * w);
        auto at = [&](double a, double b) { return mesh.Vertex(point(a, b, depth)); };
        for (size_t i = 0; i + 1 < us.size(); ++i)
            for (size_t j = 0; j + 1 < vs.size(); ++j)
            {
                const int c[4] = {at(us[i], vs[j]), at(us[i + 1], vs[j]), at(us[i + 1], vs[j + 1]),
                                  at(us[i], vs[j + 1])};
                const auto found = holed.find({i, j});
                if (found == holed.end())
                {
                    mesh.Triangle(c[0], n, c[1], n, c[2], n);
                    mesh.Triangle(c[0], n, c[2], n, c[3], n);
                    continue;
                }
                const SSlabHole& hole = holes[found->second];
                std::vector<std::pair<double, double>> edge; // (u, v) round the hole, counter-clockwise
                if (hole.slot == 0)
                    for (int k = 0; k < segments; ++k)
                    {
                        const double a = 2 * M_PI * k / segments;
                        edge.push_back(
                            {hole.u + hole.radius * std::cos(a), hole.v + hole.radius * std::sin(a)});
                    }
                else
                    for (double end : {1.0, -1.0})
                    {
                        const double cu = hole.u + end * std::cos(hole.angle) * hole.slot / 2;
                        const double cv = hole.v + end * std::sin(hole.angle) * hole.slot / 2;
                        const double start = hole.angle + (end > 0 ? -M_PI / 2 : M_PI / 2);
                        for (int k = 0; k <= segments / 2; ++k)
                        {
                            const double a = start + M_PI * k / (segments / 2);
                            edge.push_back({cu + hole.radius * std::cos(a), cv + hole.radius * std::sin(a)});
                        }
                    }
                const size_t m = edge.size();
                auto angleOf = [&](double a, double b) { return std::atan2(b - hole.v, a - hole.u); };
                auto nearest = [&](double angle)
                {
                    size_t best = 0;
                    double bestGap = 10;
                    for (size_t k = 0; k < m; ++k)
                    {
                        const double gap = std::fabs(
                            std::remainder(angleOf(edge[k].first, edge[k].second) - angle, 2 * M_PI));
                        if (gap < bestGap - 1e-12)
                        {
                            bestGap = gap;
                            best = k;
                        }
                    }
                    return best;
                };
                const double cu[4] = {us[i], us[i + 1], us[i + 1], us[i]};
                const double cv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
                const double feet[4] = {-M_PI / 2, 0, M_PI / 2, M_PI};
                size_t corner[4];
                for (int k = 0; k < 4; ++k)
                    corner[k] = nearest(angleOf(cu[k], cv[k]));
                auto e = [&](size_t k) { return at(edge[k % m].first, edge[k % m].second); };
                for (int k = 0; k < 4; ++k)
                {
                    const int next = (k + 1) % 4;
                    const size_t foot = nearest(feet[k]);
                    for (size_t p = corner[k]; p != foot; p = (p + 1) % m)
                        mesh.Triangle(c[k], n, e(p), n, e(p + 1), n);
                    mesh.Triangle(c[k], n, e(foot), n, c[next], n);
                    for (size_t p = foot; p != corner[next]; p = (p + 1) % m)
                        mesh.Triangle(c[next], n, e(p), n, e(p + 1), n);
                }
                if (side < 0)
                    continue;
                // The hole's wall faces its axis.
                std::vector<SVec> normals;
                for (size_t k = 0; k < m; ++k)
                {
                    double cu0 = hole.u, cv0 = hole.v;
                    if (hole.slot != 0)
                    {
                        const double end = k < m / 2 ? 1.0 : -1.0;
                        cu0 += end * std::cos(hole.angle) * hole.slot / 2;
                        cv0 += end * std::sin(hole.angle) * hole.slot / 2;
                    }
                    normals.push_back(Normalised((cu0 - edge[k].first) * u + (cv0 - edge[k].second) * v));
                }
                for (size_t k = 0; k < m; ++k)
                {
                    const size_t l = (k + 1) % m;
                    const int a0 = mesh.Vertex(point(edge[k].first, edge[k].second, w1));
                    const int a1 = mesh.Vertex(point(edge[l].first, edge[l].second, w1));
                    const int b0 = mesh.Vertex(point(edge[k].first, edge[k].second, w0));
                    const int b1 = mesh.Vertex(point(edge[l].first, edge[l].second, w0));
                    const int n0 = mesh.Normal(normals[k]), n1 = mesh.Normal(normals[l]);
                    mesh.Triangle(a0, n0, a1, n1, b1, n1);
                    mesh.Triangle(a0, n0, b1, n1, b0, n0);
                }
            }
    }

    // The four sides, divided where the grid's lines meet them.
    auto sideWall = [&](const std::vector<double>& lines, bool alongU, double at, SVec normal)
    {
        const int n = mesh.Normal(normal);
        for (size_t k = 0; k + 1 < lines.size(); ++k)
        {
            auto p = [&](double s, double depth)
            { return mesh.Vertex(alongU ? point(s, at, depth) : point(at, s, depth)); };
            const int a0 = p(lines[k], w0), a1 = p(lines[k + 1], w0), b0 = p(lines[k], w1),
                      b1 = p(lines[k + 1], w1);
            mesh.Triangle(a0, n, a1, n, b1, n);
            mesh.Triangle(a0, n, b1, n, b0, n);
        }
    };
    sideWall(us, true, v0, -1.0 * v);
    sideWall(us, true, v1, v);
    sideWall(vs, false, u0, -1.0 * u);
    sideWall(vs, false, u1, u);
}

namespace
{

constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};

constexpr double kCentimetres = 2.54;
constexpr double kMetres = 0.0254;
constexpr double kInches = 1.0;

constexpr double kHole = 0.086;    // a standard hole's radius
constexpr double kTapped = 0.0625; // a tapped hole's

// A lathe about the axis through origin, added to the mesh; the profile runs
// with the solid on its left.
void Lathe(CMeshBuilder& mesh, SVec origin, SVec axis, SVec u, SVec v,
           const std::vector<SProfilePoint>& profile, int n)
{
    mesh.Sweep(CMeshBuilder::LatheRings(origin, axis, u, v, profile), n);
}

// A closed round bar of the radius from `from` along the axis for length.
void Bar(CMeshBuilder& mesh, SVec from, SVec axis, SVec u, SVec v, double radius, double length, int n)
{
    Lathe(mesh, from, axis, u, v,
          {{0, 0, false}, {radius, 0, false}, {radius, length, false}, {0, length, false}}, n);
}

CMeshBuilder BoxMesh(SVec lo, SVec hi)
{
    CMeshBuilder mesh;
    Box(mesh, lo, hi);
    return mesh;
}

// ---- coils, core holder, cores ----

// The rectangular coil's base: a foot plate under the holes at z = -0.352
// and a flanged bobbin standing on it along z round the core's bore.
CMeshBuilder RectangularCoilBody()
{
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.5, 0.5, 0.3, 0.66, -0.392, -0.312,
              {{0.25, 0.492, kHole}, {-0.25, 0.492, kHole}});
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY,
          {{0.14, -0.3, false},
           {0.5, -0.3, false},
           {0.5, -0.24, false},
           {0.34, -0.24, false},
           {0.34, 0.94, false},
           {0.5, 0.94, false},
           {0.5, 1.0, false},
           {0.14, 1.0, false},
           {0.14, -0.3, false}},
          8);
    return mesh;
}

// Its winding between the bobbin's flanges.
CMeshBuilder RectangularCoilWinding()
{
    CMeshBuilder mesh;
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, 0.35, 0.46, -0.23, 0.93, 8);
    return mesh;
}

// The cylindrical coil's frame: bars across both ends with the holes, and
// the bobbin between them round the core.
CMeshBuilder CylindricalCoilBody()
{
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.75, 0.75, -0.25, 0.25, 0, 0.125,
              {{0.5, 0, kTapped}, {-0.5, 0, kTapped}});
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.74, 0.74, -0.24, 0.24, 0.939, 1.029,
              {{0.5, 0, kHole}, {-0.5, 0, kHole}});
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY,
          {{0.19, 0.13, false},
           {0.45, 0.13, false},
           {0.45, 0.18, false},
           {0.3, 0.18, false},
           {0.3, 0.88, false},
           {0.45, 0.88, false},
           {0.45, 0.93, false},
           {0.19, 0.93, false},
           {0.19, 0.13, false}},
          48);
    return mesh;
}

CMeshBuilder CylindricalCoilWinding()
{
    CMeshBuilder mesh;
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, 0.31, 0.43, 0.19, 0.87, 12);
    return mesh;
}

// A contact tag standing out of a coil at x, from z0 up.
CMeshBuilder ContactTag(double x, double y, double z0)
{
    return BoxMesh({x - 0.06, y - 0.02, z0}, {x + 0.06, y + 0.02, z0 + 0.3});
}

// The core holder: a strip from 0.1 to 1.35 along x round its hole.
CMeshBuilder CoreHolder()
{
    const double t = 0.014803149606299214;
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, 0.1, 1.35, -0.25, 0.25, -t / 2, t / 2,
              {{0.7250196850393701, 0, kHole}});
    return mesh;
}

// The rectangular coil's core, in the frame it is drawn in before it is
// turned end for end: its pole piece at the top, the bar below.
CMeshBuilder CorePolePiece()
{
    return BoxMesh({-0.3, -0.3, 1.4}, {0.3, 0.3, 1.469});
}

// The bar: the tapped end (hole 1) from z = 0, a squared length round the
// cross slot (hole 0, along y at z = 0.273 here), and the round bar on to
// the pole piece.
CMeshBuilder CoreBar()
{
    const double r = 0.125;
    CMeshBuilder mesh;
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kTapped, r, 0, 0.165, 24);
    // Along y: u = z, v = x.
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, 0.16, 0.42, -r * 0.95, r * 0.95, -r * 0.95, r * 0.95,
              {{1.469 - 1.196, 0, kHole, 0.049}});
    Bar(mesh, {0, 0, 0.415}, kZ, kX, kY, r, 1.41 - 0.415, 24);
    return mesh;
}

// The key, a small wedge on the bar's side below the pole piece.
CMeshBuilder CoreKey()
{
    CMeshBuilder mesh;
    Lathe(mesh, {0.12, 0, 1.2}, kZ, kX, kY, {{0, 0, false}, {0.06, 0, false}, {0, 0.06, false}}, 3);
    return mesh;
}

// The slotted core for the cylindrical coil: a bar of radius 3/16 with a
// thin head, along z from 0.
// Its cross hole (holes 0 and 1, along x here at z = 1.25) runs through a
// squared length at the top; the tapped end (hole 2) is bored into its foot.
CMeshBuilder SlottedCore()
{
    const double r = 0.1875;
    CMeshBuilder mesh;
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kTapped, r, 0, 0.25, 32);
    Bar(mesh, {0, 0, 0.24}, kZ, kX, kY, r, 1.1 - 0.24, 32);
    // Across x: u = y, v = z.
    HoledSlab(mesh, {0, 0, 0}, kY, kZ, -r * 0.95, r * 0.95, 1.09, 1.45, -r * 0.95, r * 0.95,
              {{0, 1.25, kHole}}, 24);
    return mesh;
}

// The short circuit piece: a thin plate.
CMeshBuilder ShortCircuitPiece()
{
    const double t = 0.0481496062992126;
    return BoxMesh({-0.6, -0.25, -t / 2}, {0.6, 0.25, t / 2});
}

// ---- magnets and lamps ----

// Half of the bar magnet, along x: the north half is the trailing group.
CMeshBuilder MagnetHalf(double x0, double x1)
{
    return BoxMesh({x0, -0.3125, -0.15}, {x1, 0.3125, 0.15});
}

// The magnet holder: a base plate with the two holes and two cheeks, one
// with the tapped side hole; symmetric, so its half turn changes nothing.
CMeshBuilder MagnetHolder()
{
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.75, 0.75, -0.42, 0.42, 0, 0.047,
              {{0.5, 0, kHole}, {-0.5, 0, kHole}});
    // The cheeks, along y: u = z, v = x; the side hole's bore through both.
    for (double y : {0.252, -0.412})
        HoledSlab(mesh, {0, 0, 0}, kZ, kX, 0.03, 0.6, -0.4, 0.4, y, y + 0.16, {{0.25, 0, kTapped}});
    return mesh;
}

// The lamp holder, in the frame it is drawn in (0.086 above the part's): the
// plate and the lamp's socket; the two contacts follow.
CMeshBuilder LampHolderPlate()
{
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.75, 0.75, -0.25, 0.25, 0.031, 0.141,
              {{0.5, 0, kHole}, {-0.5, 0, kHole}});
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, 0.2, 0.26, 0.13, 0.36, 24);
    return mesh;
}

CMeshBuilder LampHolderContact(double y)
{
    return BoxMesh({-0.05, y - 0.03, 0.15}, {0.05, y + 0.03, 0.4});
}

// The lamp stands on z = 0: the insulation at its foot, the contacts' cap
// above it and the glass bulb on top.
// The bulb: a smooth round glass from its neck up, traced at even turns.
CMeshBuilder LampGlass()
{
    std::vector<SProfilePoint> profile{{0, 0.34, false}, {0.15, 0.34, false}};
    const int steps = 12;
    for (int k = 1; k < steps; ++k)
    {
        // From the neck's shoulder over the bulb's widest to its crown.
        const double a = -M_PI / 2 * 0.6 + (M_PI / 2 * 1.6) * k / steps;
        profile.push_back({0.22 * std::cos(a) * (k < 3 ? 0.9 : 1.0), 0.6 + 0.27 * std::sin(a), true});
    }
    profile.push_back({0, 0.88, false});
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, profile, 96);
    return mesh;
}

// The screw cap: a thin tube X.
CMeshBuilder LampContacts()
{
    std::vector<SProfilePoint> profile{{0.16, 0.04, false}, {0.19, 0.04, false}};
    const int ridges = 10;
    const double pitch = (0.35 - 0.04) / ridges;
    for (int k = 0; k < ridges; ++k)
    {
        profile.push_back({0.2, 0.04 + (k + 0.5) * pitch, true});
        profile.push_back({0.19, 0.04 + (k + 1) * pitch, k + 1 < ridges});
    }
    profile.push_back({0.16, 0.35, false});
    profile.push_back({0.16, 0.04, false});
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, profile, 96);
    return mesh;
}

CMeshBuilder LampInsulation()
{
    CMeshBuilder mesh;
    Bar(mesh, {0, 0, 0}, kZ, kX, kY, 0.12, 0.06, 24);
    return mesh;
}

// ---- battery boxes ----

// The parts of a box whose ends lie at +-end along y and whose lever pivots
// at y = pivot.
struct SBatteryBox
{
    double end;   // the covers' holes
    double pivot; // the lever's turning axis
    double tip;   // the lever's free hole
};

constexpr SBatteryBox k6V{0.7556299212598425, 0.38814960629921264, 1.0411417322834644};
constexpr SBatteryBox k3V{0.3651968503937008, -0.002755905511811024, 0.6516141732283465};

// The covers' bolts run right through the box: u = z, v = x along y.
const std::vector<SSlabHole> kBatteryBolts{{0.4984251968503937, 0, kHole}, {-0.4984251968503937, 0, kHole}};

CMeshBuilder BatteryCase(const SBatteryBox& b)
{
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, -0.7, 1.2, -1.2, 1.2, -(b.end - 0.02), b.end - 0.02, kBatteryBolts);
    return mesh;
}

// A terminal post on the lid at x.
CMeshBuilder BatteryTerminal(double x)
{
    CMeshBuilder mesh;
    Bar(mesh, {x, 0, 1.2}, kZ, kX, kY, 0.09, 0.2, 12);
    return mesh;
}

// The label panel on the front face.
CMeshBuilder BatteryLabel()
{
    return BoxMesh({-1.21, -0.4, -0.3}, {-1.18, 0.4, 0.8});
}

// A cover plate at one end (side +1 or -1).
CMeshBuilder BatteryCover(const SBatteryBox& b, double side)
{
    const double t = 0.03937007874015748;
    const double y0 = side * (b.end - t / 2), y1 = side * (b.end + t / 2);
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, -0.65, 1.15, -1.15, 1.15, std::fmin(y0, y1), std::fmax(y0, y1),
              kBatteryBolts);
    return mesh;
}

CMeshBuilder BatteryLever(const SBatteryBox& b)
{
    const double t = 0.23661417322834646;
    const double z = 1.3537795275590552;
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.14, 0.14, b.pivot - 0.14, b.tip + 0.14, z - t / 2, z + t / 2,
              {{0, b.pivot, kHole}, {0, b.tip, kHole}});
    return mesh;
}

// A nut on the outside of a cover at (x, side, z): a hexagonal bar along y.
CMeshBuilder BatteryNut(const SBatteryBox& b, double side, double z)
{
    const double t = 0.03937007874015748;
    CMeshBuilder mesh;
    // Its bore open over the cover's hole.
    Tube(mesh, {0, side * (b.end + t / 2 - 0.005), z}, {0, side, 0}, kX, kZ, kHole, 0.11, 0, 0.09, 6);
    return mesh;
}

// A bolt head on the lid at x, round.
CMeshBuilder BatteryBoltHead(double x, double y)
{
    CMeshBuilder mesh;
    Bar(mesh, {x, y, 1.2}, kZ, kX, kY, 0.1, 0.05, 16);
    return mesh;
}

// ---- rigid mesh-drawn parts ----

// The propeller blade in its mesh frame (the class turns it half about z and
// lifts it, so a point (x, y, z) of the part is (-x, -y, z + lift) here): a
// flat hub round hole 0, and the blade pitched as hole 1 is, from the hub out
// to its end, the trailing group, pitched alike.
struct SBladeFrame
{
    SVec centre, u, v;
};

SBladeFrame PropellerBladeFrame()
{
    const double lift = 0.16015625, a = 2.5 * M_PI / 180, x = 6 * M_PI / 180, y = 5 * M_PI / 180;
    // Hole 1's frame Rx(6) . Ry(5), taken into the mesh frame.
    const SVec u{std::cos(y), std::sin(y) * std::sin(x), -std::sin(y) * std::cos(x)};
    const SVec v{0, std::cos(x), std::sin(x)};
    return {
        {-1.5 * std::cos(a), 1.5 * std::sin(a), -0.044921875 + lift}, {-u.x, -u.y, u.z}, {-v.x, -v.y, v.z}};
}

CMeshBuilder PropellerBlade()
{
    const double t = 0.0234375, z = 0.16015625;
    const SBladeFrame blade = PropellerBladeFrame();
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -1.05, -0.2, -0.3, 0.3, z - t / 2, z + t / 2, {{-0.5, 0, kHole}});
    HoledSlab(mesh, blade.centre, blade.u, blade.v, -0.6, 1.7, -0.35, 0.35, -t / 2, t / 2, {{0, 0, kHole}});
    return mesh;
}

CMeshBuilder PropellerEnd()
{
    const double t = 0.0234375;
    const SBladeFrame blade = PropellerBladeFrame();
    CMeshBuilder mesh;
    HoledSlab(mesh, blade.centre, blade.u, blade.v, 1.69, 2.3, -0.3, 0.3, -t / 2 - 0.001, t / 2 + 0.001, {});
    return mesh;
}

// A shafting standard in its mesh frame (the class turns it half about y
// and moves it down by its drop): the foot across the bottom with the row of
// five holes along y, and the upright of the given height rising from it with
// its holes along z and an opening round the boss at bossY, which the class
// draws through it.
CMeshBuilder ShaftingStandard(double height, double bossY, const std::vector<double>& uprightHoles)
{
    const double t = 0.064;
    std::vector<SSlabHole> foot, upright{{0, bossY, 0.1875}};
    for (double x = -1; x <= 1; x += 0.5)
        foot.push_back({0.234375 + t + 0.015625, x, kHole});
    for (double y : uprightHoles)
        upright.push_back({0, y, kHole});
    CMeshBuilder mesh;
    // Along y: u = z, v = x.
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, t, 0.58, -1.25, 1.25, -0.0008, -0.0008 + t, foot);
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.45, 0.45, 0.01, height, 0, t, upright, 24);
    return mesh;
}

// The clutch spring: a ring with ridges, round its hole.
CMeshBuilder ClutchSpring()
{
    const double h = 0.28125 / 2;
    // The coils' rounded ridges round the outside, each traced in a few rows.
    std::vector<SProfilePoint> profile{{0.1, -h, false}, {0.25, -h, false}};
    const int coils = 4, rows = 6;
    for (int k = 0; k < coils * rows; ++k)
    {
        const double z = -h + 2 * h * (k + 1) / (coils * rows);
        const double a = 2 * M_PI * (k + 1) / rows;
        profile.push_back({0.275 - 0.025 * std::cos(a), z, k + 1 < coils * rows});
    }
    profile.push_back({0.1, h, false});
    profile.push_back({0.1, -h, false});
    CMeshBuilder mesh;
    Lathe(mesh, {0, 0, 0}, kZ, kX, kY, profile, 96);
    return mesh;
}

// The fixed double bracket, lifted by half its thickness: a foot round hole
// 0 and two lugs with the cross holes, which face each other.
CMeshBuilder FixedDoubleBracket()
{
    const double t = 0.0859375;
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.25, 0.75, -0.25, 0.25, 0, t, {{0, 0, kHole}});
    // Across x: u = y, v = z.
    for (double x : {0.25, 0.6328125})
        HoledSlab(mesh, {0, 0, 0}, kY, kZ, -0.24, 0.24, t / 2, 0.45 + t / 2, x, x + 0.1171875,
                  {{0, 0.25, kHole}});
    return mesh;
}

// The mobile double bracket: two plates with holes above each other and the
// two lugs that carry the cross holes.
CMeshBuilder MobileDoubleBracket()
{
    const double t = 0.12125984251968505;
    CMeshBuilder mesh;
    for (double z : {0.05649606299212599, 0.4198818897637795})
        HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.25, 0.75, -0.25, 0.25, z - t / 2, z + t / 2,
                  {{0, 0, kHole}, {0.5, 0, kHole}});
    // Across x: u = y, v = z.
    for (double x : {0.0, 0.3779527559055118})
        HoledSlab(mesh, {0, 0, 0}, kY, kZ, 0.2, 0.52, 0.01, 0.47, x, x + t,
                  {{0.3771653543307087, 0.23818897637795275, kHole}});
    return mesh;
}

CMeshBuilder NarrowSpacerStrip()
{
    std::vector<SSlabHole> holes;
    for (double x = -0.5; x <= 0.5; x += 0.25)
        holes.push_back({x, 0, kHole});
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.65625, 0.65625, -0.125, 0.125, -0.125, 0.125, holes);
    return mesh;
}

// The tapped steering joint: a block round holes 0 and 1 and a boss along y
// whose tapped bore is hole 2.
CMeshBuilder SteeringJoint()
{
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.25, 0.75, -0.125, 0.125, -0.125, 0.125,
              {{0, 0, kHole}, {0.5, 0, kHole}}, 24);
    Tube(mesh, {0, 0, 0}, kY, kZ, kX, kTapped, 0.15, 0.1, 0.4, 24);
    return mesh;
}

// The reel: two flanges with the hole rows, joined by end walls.
CMeshBuilder Reel()
{
    const double t = 0.06299212598425197, z = 0.4688976377952756;
    std::vector<SSlabHole> holes;
    for (double x = -1; x <= 1; x += 0.5)
        holes.push_back({x, 0, kHole});
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -1.25, 1.25, -0.3, 0.3, -z - t / 2, -z + t / 2, holes);
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -1.25, 1.25, -0.3, 0.3, z - t / 2, z + t / 2, holes);
    Box(mesh, {-1.3, -0.29, -z}, {-1.24, 0.29, z});
    Box(mesh, {1.24, -0.29, -z}, {1.3, 0.29, z});
    return mesh;
}

} // namespace

std::vector<SElectricalMesh> BuildElectricalMeshes()
{
    std::vector<SElectricalMesh> meshes;
    auto add = [&](std::string symbol, double scale, std::vector<std::pair<std::string, CMeshBuilder>> groups)
    {
        meshes.push_back({std::move(symbol), scale, std::move(groups)});
    };

    // Coils, core holder and cores.
    add("g_coil520BodyGroups", kInches, {{"kCoil520Body", RectangularCoilBody()}});
    add("g_coil520WindingGroups", kInches, {{"kCoil520Winding", RectangularCoilWinding()}});
    add("g_coil520ContactsGroups", kInches,
        {{"kCoil520Contact1", ContactTag(0.2, 0.36, 1.0)},
         {"kCoil520Contact2", ContactTag(-0.2, 0.36, 1.0)}});
    add("g_coil522BodyGroups", kInches, {{"kCoil522Body", CylindricalCoilBody()}});
    add("g_coil522WindingGroups", kInches, {{"kCoil522Winding", CylindricalCoilWinding()}});
    add("g_coil522ContactsGroups", kInches,
        {{"kCoil522Contact1", ContactTag(0.25, 0, 1.029)},
         {"kCoil522Contact2", ContactTag(-0.25, 0, 1.029)}});
    add("g_coreHolderGroups", kCentimetres, {{"kCoreHolder", CoreHolder()}});
    add("g_core526Groups", kInches,
        {{"kCore526Pole", CorePolePiece()}, {"kCore526Bar", CoreBar()}, {"kCore526Key", CoreKey()}});
    add("g_core527Groups", kInches, {{"kCore527", SlottedCore()}});
    add("g_shortCircuitPieceGroups", kCentimetres, {{"kShortCircuitPiece", ShortCircuitPiece()}});

    // Magnets and lamps.
    add("g_magnetGroups", kCentimetres,
        {{"kMagnetSouth", MagnetHalf(-0.5, 0)}, {"kMagnetNorth", MagnetHalf(0, 0.5)}});
    add("g_magnetHolderGroups", kInches, {{"kMagnetHolder", MagnetHolder()}});
    add("g_lampHolderGroups", kInches,
        {{"kLampHolderPlate", LampHolderPlate()},
         {"kLampHolderContact1", LampHolderContact(0.12)},
         {"kLampHolderContact2", LampHolderContact(-0.12)}});
    add("g_lampGlassGroups", kCentimetres, {{"kLampGlass", LampGlass()}});
    add("g_lampContactsGroups", kCentimetres, {{"kLampContacts", LampContacts()}});
    add("g_lampInsulationGroups", kCentimetres, {{"kLampInsulation", LampInsulation()}});

    // Battery boxes.
    add("g_battery6VBodyGroups", kMetres,
        {{"kBattery6VCase", BatteryCase(k6V)},
         {"kBattery6VTerminals", BatteryTerminal(0.6)},
         {"kBattery6VLabel", BatteryLabel()},
         {"kBattery6VTerminal2", BatteryTerminal(-0.6)}});
    add("g_battery6VCoversGroups", kMetres,
        {{"kBattery6VCover1", BatteryCover(k6V, 1)}, {"kBattery6VCover2", BatteryCover(k6V, -1)}});
    add("g_battery6VLeverGroups", kMetres, {{"kBattery6VLever", BatteryLever(k6V)}});
    add("g_battery6VNutsGroups", kMetres,
        {{"kBattery6VNut1", BatteryNut(k6V, 1, 0.4984251968503937)},
         {"kBattery6VBolt1", BatteryBoltHead(0.9, 0.3)},
         {"kBattery6VNut2", BatteryNut(k6V, -1, 0.4984251968503937)},
         {"kBattery6VNut3", BatteryNut(k6V, 1, -0.4984251968503937)},
         {"kBattery6VNut4", BatteryNut(k6V, -1, -0.4984251968503937)},
         {"kBattery6VBolt2", BatteryBoltHead(-0.9, 0.3)},
         {"kBattery6VBolt3", BatteryBoltHead(0.9, -0.3)},
         {"kBattery6VBolt4", BatteryBoltHead(-0.9, -0.3)},
         {"kBattery6VBolt5", BatteryBoltHead(0, -0.4)}});
    add("g_battery3VBodyGroups", kMetres,
        {{"kBattery3VCase", BatteryCase(k3V)}, {"kBattery3VTerminals", BatteryTerminal(0.6)}});
    add("g_battery3VCoversGroups", kMetres,
        {{"kBattery3VCover1", BatteryCover(k3V, 1)}, {"kBattery3VCover2", BatteryCover(k3V, -1)}});
    add("g_battery3VLeverGroups", kMetres, {{"kBattery3VLever", BatteryLever(k3V)}});
    add("g_battery3VNutsGroups", kMetres,
        {{"kBattery3VNut1", BatteryNut(k3V, 1, 0.4984251968503937)},
         {"kBattery3VNut2", BatteryNut(k3V, -1, 0.4984251968503937)},
         {"kBattery3VNut3", BatteryNut(k3V, 1, -0.4984251968503937)},
         {"kBattery3VNut4", BatteryNut(k3V, -1, -0.4984251968503937)},
         {"kBattery3VBolt1", BatteryBoltHead(0.9, 0.15)},
         {"kBattery3VBolt2", BatteryBoltHead(-0.9, 0.15)},
         {"kBattery3VBolt3", BatteryBoltHead(0, -0.15)}});

    // Rigid mesh-drawn parts.
    add("g_propellerBladeGroups", kCentimetres,
        {{"kPropellerBlade", PropellerBlade()}, {"kPropellerEnd", PropellerEnd()}});
    add("g_shaftingStandardLargeGroups", kCentimetres,
        {{"kShaftingStandardLarge", ShaftingStandard(5.4, 5.09375, {5.09375 - 1.0625, 5.09375 - 3.0625})}});
    add("g_shaftingStandardSmallGroups", kCentimetres,
        {{"kShaftingStandardSmall", ShaftingStandard(2.9, 2.59375, {})}});
    add("g_clutchSpringGroups", kCentimetres, {{"kClutchSpring", ClutchSpring()}});
    add("g_fixedDoubleBracketGroups", kMetres, {{"kFixedDoubleBracket", FixedDoubleBracket()}});
    add("g_mobileDoubleBracketGroups", kMetres, {{"kMobileDoubleBracket", MobileDoubleBracket()}});
    add("g_narrowSpacerStripGroups", kMetres, {{"kNarrowSpacerStrip", NarrowSpacerStrip()}});
    add("g_steeringJointGroups", kMetres, {{"kSteeringJoint", SteeringJoint()}});
    add("g_reelGroups", kCentimetres, {{"kReel", Reel()}});
    add("g_bellGroups", kCentimetres, {{"kBell", BuildBell()}});
    return meshes;
}
