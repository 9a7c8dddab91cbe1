#include "PlateModels.h"

#include <cmath>
#include <functional>
#include <vector>

namespace
{

constexpr SVec kZ{0, 0, 1};

// A rigid placement of what is built: the part's frame to the mesh's frame.
struct SPlace
{
    std::function<SVec(SVec)> rotate = [](SVec v) { return v; };
    SVec shift{0, 0, 0};

    SVec Point(SVec p) const { return rotate(p) + shift; }
};

void Quad(CMeshBuilder& mesh, const SPlace& place, SVec a, SVec b, SVec c, SVec d, SVec normal)
{
    const int n = mesh.Normal(place.rotate(normal));
    const int va = mesh.Vertex(place.Point(a)), vb = mesh.Vertex(place.Point(b));
    const int vc = mesh.Vertex(place.Point(c)), vd = mesh.Vertex(place.Point(d));
    mesh.Triangle(va, n, vb, n, vc, n);
    mesh.Triangle(va, n, vc, n, vd, n);
}

// A closed box between two corners.
void PlacedBox(CMeshBuilder& mesh, SVec lo, SVec hi, const SPlace& place = {})
{
    const SVec p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                       {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    Quad(mesh, place, p[0], p[1], p[2], p[3], {0, 0, -1});
    Quad(mesh, place, p[4], p[5], p[6], p[7], {0, 0, 1});
    Quad(mesh, place, p[0], p[1], p[5], p[4], {0, -1, 0});
    Quad(mesh, place, p[3], p[2], p[6], p[7], {0, 1, 0});
    Quad(mesh, place, p[0], p[3], p[7], p[4], {-1, 0, 0});
    Quad(mesh, place, p[1], p[2], p[6], p[5], {1, 0, 0});
}

// A round wire of radius r along the path, its ends closed by flat discs.
void Tube(CMeshBuilder& mesh, const std::vector<SVec>& path, double r, int n, const SPlace& place = {})
{
    std::vector<SRing> rings;
    SVec u{0, 0, 0};
    for (size_t i = 0; i < path.size(); ++i)
    {
        const SVec before = i > 0 ? path[i] - path[i - 1] : path[1] - path[0];
        const SVec after = i + 1 < path.size() ? path[i + 1] - path[i] : before;
        const SVec t = Normalised(Normalised(before) + Normalised(after));
        if (i == 0)
        {
            const SVec helper = std::fabs(t.z) < 0.9 ? kZ : SVec{1, 0, 0};
            u = Normalised(Cross(t, helper));
        }
        else
            u = Normalised(u - Dot(u, t) * t);
        const SVec v = Cross(t, u);
        const SVec centre = place.Point(path[i]);
        const SVec pu = place.rotate(u), pv = place.rotate(v), pt = place.rotate(t);
        if (i == 0)
            rings.push_back({centre, pu, pv, pt, 0, 0, -1, 0, -1});
        const bool first = i == 0, last = i + 1 == path.size();
        rings.push_back({centre, pu, pv, pt, r, first ? 0.0 : 1.0, first ? -1.0 : 0.0, last ? 0.0 : 1.0,
                         last ? 1.0 : 0.0});
        if (last)
            rings.push_back({centre, pu, pv, pt, 0, 0, 1, 0, 1});
    }
    mesh.Sweep(rings, n);
}

// A flat ring round the z axis through c: inner and outer radius, thickness.
void Washer(CMeshBuilder& mesh, SVec c, double inner, double outer, double thickness, int n,
            const SPlace& place = {})
{
    const double h = thickness / 2;
    const std::vector<SProfilePoint> profile = {
        {inner, -h, false}, {outer, -h, false}, {outer, h, false}, {inner, h, false}, {inner, -h, false}};
    mesh.Sweep(CMeshBuilder::LatheRings(place.Point(c), place.rotate(kZ), place.rotate({1, 0, 0}),
                                        place.rotate({0, 1, 0}), profile),
               n);
}

// A closed solid of revolution about the y axis through c (a weight on a
// hanging shank).
void Weight(CMeshBuilder& mesh, SVec c, const std::vector<SProfilePoint>& profile, int n)
{
    mesh.Sweep(CMeshBuilder::LatheRings(c, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, profile), n);
}

// The arc of a hook's curl in the xy plane: from angle a0 to a1 (degrees)
// round (cx, cy).
std::vector<SVec> Arc(double cx, double cy, double r, double a0, double a1, int steps)
{
    std::vector<SVec> points;
    for (int i = 0; i <= steps; ++i)
    {
        const double a = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0});
    }
    return points;
}

// The shank from the eye straight down, then the curl: one wire.
std::vector<SVec> HookPath(double top, double bottom, double curl)
{
    std::vector<SVec> path = {{0, top, 0}, {0, (top + bottom) / 2, 0}};
    for (const SVec& p : Arc(curl, bottom, curl, 180, 360 + 30, 16))
        path.push_back(p);
    return path;
}

// The connectors are drawn turned: the mesh's (x, y, z) shows as the part's
// (z, x, y) raised by `lift`. Built in the part's frame, stored in the mesh's.
SPlace ConnectorPlace(double lift)
{
    SPlace place;
    place.rotate = [](SVec v) { return SVec{v.y, v.z, v.x}; };
    place.shift = {0, -lift, 0};
    return place;
}

} // namespace

CMeshBuilder BuildFlangedPlate52()
{
    const double t = 0.024;
    const double length = 5.5 + 2 * t;
    const double width = 2.5 + 2 * t;
    const double height = 0.53;
    CMeshBuilder mesh;
    PlacedBox(mesh, {0, 0, 0}, {length, width, t});
    // The flanges stand from the middle of the base, clear of its corners.
    PlacedBox(mesh, {0, 0.01, t / 2}, {t, width - 0.01, height});
    PlacedBox(mesh, {length - t, 0.01, t / 2}, {length, width - 0.01, height});
    PlacedBox(mesh, {0.02, 0, t / 2}, {length - 0.02, t, height});
    PlacedBox(mesh, {0.02, width - t, t / 2}, {length - 0.02, width, height});
    return mesh;
}

CMeshBuilder BuildScientificHook()
{
    const double t = 0.036;
    CMeshBuilder mesh;
    Washer(mesh, {0, 0, 0}, 0.09, 0.19, t, 32);
    Tube(mesh, HookPath(-0.15, -1.1, 0.25), 0.045, 12);
    return mesh;
}

CMeshBuilder BuildLoadedHook()
{
    CMeshBuilder mesh;
    Washer(mesh, {0, 0.58, 0}, 0.09, 0.2, 0.067, 32);
    Tube(mesh, HookPath(0.45, -1.0, 0.25), 0.05, 12);
    Weight(mesh, {0, 0.2, 0},
           {{0, 0, false},
            {0.25, 0.02, false},
            {0.28, 0.1, true},
            {0.28, 0.4, true},
            {0.25, 0.48, false},
            {0, 0.5, false}},
           24);
    return mesh;
}

CMeshBuilder BuildSmallLoadedHook()
{
    CMeshBuilder mesh;
    Washer(mesh, {0, 0.5354, 0}, 0.09, 0.19, 0.189, 32);
    Tube(mesh, HookPath(0.42, -0.8, 0.2), 0.04, 12);
    std::vector<SProfilePoint> ball;
    for (int i = 0; i <= 12; ++i)
    {
        const double a = M_PI * i / 12;
        const bool pole = i == 0 || i == 12;
        ball.push_back({pole ? 0.0 : 0.2 * std::sin(a), 0.2 - 0.2 * std::cos(a), !pole});
    }
    Weight(mesh, {0, 0.1, 0}, ball, 24);
    return mesh;
}

CMeshBuilder BuildRodStripConnector()
{
    const double t = 0.023;
    const double rod = 0.078125;
    const SPlace place = ConnectorPlace(0.013157894736842105);
    CMeshBuilder mesh;
    // The tab round hole 0 and the sleeve curled round the rod.
    PlacedBox(mesh, {-0.2, -0.21875, -t / 2}, {0.35, 0.21875, t / 2}, place);
    std::vector<SVec> sleeve = {{0.3, 0, t / 2 + rod}, {0.45, 0, t / 2 + rod}, {0.59375, 0, t / 2 + rod}};
    Tube(mesh, sleeve, rod + t, 16, place);
    return mesh;
}

CMeshBuilder BuildThreeWayConnector()
{
    const double t = 0.023;
    const double rod = 0.078125;
    const SPlace place = ConnectorPlace(0.013157894736842105);
    CMeshBuilder mesh;
    Washer(mesh, {0, 0, 0}, 0.09, 0.35, t, 48, place);
    for (int i = 1; i <= 3; ++i)
    {
        const double a = 2 * M_PI / 3 * i;
        const SVec out{std::cos(a), std::sin(a), 0};
        const double z = t / 2 + rod;
        Tube(mesh,
             {{0.3 * out.x, 0.3 * out.y, z}, {0.5 * out.x, 0.5 * out.y, z}, {0.75 * out.x, 0.75 * out.y, z}},
             rod + t, 16, place);
    }
    return mesh;
}

CMeshBuilder BuildPlasticRackStrip()
{
    const double t = 0.11062992125984253;
    const double pitch = M_PI / 38; // 38 teeth per inch of pitch diameter
    CMeshBuilder mesh;
    PlacedBox(mesh, {-1.5, -0.25, -t / 2}, {1.5, 0.2, t / 2});
    // The teeth overlap the strip's edge, so that no corner is shared.
    for (double x = -1.48; x + pitch / 2 <= 1.48; x += pitch)
        PlacedBox(mesh, {x, 0.19, -t / 2 + 0.001}, {x + pitch / 2, 0.25, t / 2 - 0.001});
    return mesh;
}

CMeshBuilder BuildFlexibleSeat()
{
    const double t = 0.047244094488188976;
    CMeshBuilder mesh;
    // The strap through the three holes at y = 0, 0.5 and 1, and the seat.
    PlacedBox(mesh, {-0.2, -0.2, 0}, {0.2, 1.2, t});
    PlacedBox(mesh, {-1.0, 0.3, 0.01}, {1.0, 0.7, t + 0.01});
    return mesh;
}
