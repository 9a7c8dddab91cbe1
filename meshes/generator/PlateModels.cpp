/*
 * Builds closed meshes for a flanged plate, hooks, rod connectors, a rack strip and a seat, in
 * inches, from two kinds of piece: rings swept along a wire or profile, and flat or curved sheets
 * with holes. A sheet is laid out in the two coordinates of its surface: cells first, then holes,
 * which take over the cells near them, then Build, which emits faces, hole walls and rim. Cells
 * must be there before the hole that falls on them, since AddHole looks just at those already
 * added. Neighbouring cells are matched by exactly equal corner coordinates, so shared corners
 * have to come from the same computation. Pieces of one part overlap a little and are not joined.
 */
#include "PlateModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr SVec kZ{0, 0, 1};

// A rigid placement of what is built: the part's frame to the mesh's frame.
struct SPlace
{
    // Applied to directions as well as points, so it has to be a pure rotation. A mirroring one
    // would turn the cross products round, and with them the sheet normals and the handedness of
    // the swept rings.
    std::function<SVec(SVec)> rotate = [](SVec v) { return v; };
    SVec shift{0, 0, 0};

    SVec Point(SVec p) const { return rotate(p) + shift; }
};

// A round wire of radius r along the path, its ends closed by flat discs.
void Tube(CMeshBuilder& mesh, const std::vector<SVec>& path, double r, int n, const SPlace& place = {})
{
    // The path needs at least two points, and neighbouring points must differ, as the directions
    // between them are normalised.
    std::vector<SRing> rings;
    SVec u{0, 0, 0};
    for (size_t i = 0; i < path.size(); ++i)
    {
        const SVec before = i > 0 ? path[i] - path[i - 1] : path[1] - path[0];
        const SVec after = i + 1 < path.size() ? path[i + 1] - path[i] : before;
        // A ring at a bend stands square to the mean of the two directions, so both stretches meet
        // in one shared ring. A path that doubles straight back would make this mean zero.
        const SVec t = Normalised(Normalised(before) + Normalised(after));
        if (i == 0)
        {
            // Any direction not nearly parallel to the wire will do to start the frame. Near z the
            // cross product with z would shrink to nothing, so x takes over.
            const SVec helper = std::fabs(t.z) < 0.9 ? kZ : SVec{1, 0, 0};
            // Later rings take this u and drop its part along the new direction, which carries the
            // frame round bends without twisting the tube's sides.
            u = Normalised(Cross(t, helper));
        }
        else
            u = Normalised(u - Dot(u, t) * t);
        const SVec v = Cross(t, u);
        const SVec centre = place.Point(path[i]);
        const SVec pu = place.rotate(u), pv = place.rotate(v), pt = place.rotate(t);
        // A ring of radius zero at the same centre makes the end disc. The last four numbers are
        // two normals, radial and axial parts, for the band before the ring and the band after it:
        // here both point back along the wire.
        if (i == 0)
            rings.push_back({centre, pu, pv, pt, 0, 0, -1, 0, -1});
        const bool first = i == 0, last = i + 1 == path.size();
        // The end rings carry the disc's normal on one side and the radial one on the other, which
        // keeps the edge between disc and wire sharp.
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
    // The thickness is centred on c. The profile repeats its first point to close the ring's
    // section, bore included.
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
    // The axis points down, so a profile's second coordinate is the depth below c: with c at y =
    // 0.2, a depth of 0.5 lies at y = -0.3.
    mesh.Sweep(CMeshBuilder::LatheRings(c, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, profile), n);
}

// The arc of a hook's curl in the xy plane: from angle a0 to a1 (degrees)
// round (cx, cy).
std::vector<SVec> Arc(double cx, double cy, double r, double a0, double a1, int steps)
{
    // Both ends are included, giving steps + 1 points, counter-clockwise when a1 is greater than
    // a0.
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
    // The curl's centre lies `curl` to the side of the shank, so its start at 180 degrees is (0,
    // bottom), heading straight down in line with the shank. It goes on through the lowest point
    // to 30 degrees past the far side. For (-0.2, -1.1, 0.25) the wire's middle line bottoms out
    // at y = -1.35 and ends near (0.467, -0.975).
    std::vector<SVec> path = {{0, top, 0}, {0, (top + bottom) / 2, 0}};
    for (const SVec& p : Arc(curl, bottom, curl, 180, 360 + 30, 32))
        path.push_back(p);
    return path;
}

// A bored cylinder from `from` along `axis` (a unit vector) for `length`.
void Pipe(CMeshBuilder& mesh, SVec from, SVec axis, double length, double inner, double outer, int n,
          const SPlace& place = {})
{
    // As in Tube, a helper that is not nearly parallel to the axis. The axis must have unit
    // length, or v would not be a unit vector and the bore would come out oval.
    const SVec helper = std::fabs(axis.z) < 0.9 ? kZ : SVec{1, 0, 0};
    const SVec u = Normalised(Cross(axis, helper));
    const SVec v = Cross(axis, u);
    const std::vector<SProfilePoint> profile = {{inner, 0, false},
                                                {outer, 0, false},
                                                {outer, length, false},
                                                {inner, length, false},
                                                {inner, 0, false}};
    mesh.Sweep(CMeshBuilder::LatheRings(place.Point(from), place.rotate(axis), place.rotate(u),
                                        place.rotate(v), profile),
               n);
}

// A plane of the part's frame, as the placement stores it.
SSheetSurface PlacedPlane(SVec origin, SVec u, SVec v, const SPlace& place)
{
    // The plane's normal is worked out again from the turned u and v, so it follows the placement
    // by itself.
    return PlaneSurface(place.Point(origin), place.rotate(u), place.rotate(v));
}

// A flat eye round a hole: a washer, or a stadium round a slot.
void Eye(CMeshBuilder& mesh, double outer, double hole, double slot, double angle, double thickness,
         const SPlace& place = {})
{
    // The one cell is the eye's whole outline. The hole lies inside it and claims it, so the faces
    // are the room between the two loops. Sharing slot and angle keeps the margin between them
    // even.
    CHoledSheet eye(PlacedPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, place), thickness);
    eye.AddCell(HoleLoop({0, 0}, outer, slot, angle, 32), {0, 0});
    eye.AddHole({0, 0}, hole, slot, angle);
    eye.Build(mesh);
}

// The connectors are drawn turned: the mesh's (x, y, z) shows as the part's
// (z, x, y) raised by `lift`. Built in the part's frame, stored in the mesh's.
SPlace ConnectorPlace(double lift)
{
    SPlace place;
    // A cyclic swap of the axes is a true rotation, not a mirror image. The part's z becomes the
    // mesh's y, which is why the lift is taken off y.
    place.rotate = [](SVec v) { return SVec{v.y, v.z, v.x}; };
    place.shift = {0, -lift, 0};
    return place;
}

} // namespace

CMeshBuilder BuildFlangedPlate52()
{
    // The flanges stand outside the 5.5 by 2.5 field of holes, so their thickness is added at both
    // ends: the plate measures 5.548 by 2.548.
    const double t = 0.024;
    const double length = 5.5 + 2 * t;
    const double width = 2.5 + 2 * t;
    const double height = 0.53;
    // Cuts at the half-inch pitch between the ends: each tile between them
    // carries a hole.
    auto pitch = [t](int tiles, double start, double end)
    {
        // The inner cuts fall on t + 0.5 k whatever the ends are. For 11 tiles from 0.012 to 5.536
        // they run 0.012, 0.524, 1.024 and on to 5.024, 5.536, and hole 0 at 0.274 sits 0.25 from
        // the cut at 0.524.
        std::vector<double> cuts = {start};
        for (int k = 1; k < tiles; ++k)
            cuts.push_back(t + 0.5 * k);
        cuts.push_back(end);
        return cuts;
    };
    const double hole = 0.086;
    CMeshBuilder mesh;
    // The base reaches half into the flanges and the flanges stand from its
    // middle, the side flanges half into the end flanges: overlapping
    // closed pieces that share no edge.
    {
        // The sheet is centred on its surface, so a plane at t / 2 puts the base's faces at z = 0
        // and z = t.
        CHoledSheet base(PlaneSurface({0, 0, t / 2}, {1, 0, 0}, {0, 1, 0}), t);
        base.AddGrid(pitch(11, t / 2, length - t / 2), pitch(5, t / 2, width - t / 2));
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 5; ++j)
                base.AddHole({t + 0.25 + 0.5 * i, t + 0.25 + 0.5 * j}, hole);
        base.Build(mesh);
    }
    for (const double x : {t / 2, length - t / 2})
    {
        // These planes are the middles of the end flanges, which span the full width. The holes'
        // height of t + 0.25 = 0.274 leaves about a quarter inch to the flange's lower and upper
        // edges.
        CHoledSheet end(PlaneSurface({x, 0, 0}, {0, 1, 0}, {0, 0, 1}), t);
        end.AddGrid(pitch(5, 0, width), {t / 2, height});
        for (int j = 0; j < 5; ++j)
            end.AddHole({t + 0.25 + 0.5 * j, t + 0.25}, hole);
        end.Build(mesh);
    }
    for (const double y : {t / 2, width - t / 2})
    {
        // Here u and v give a normal along -y for both flanges. That does no harm, as the
        // thickness is split evenly about the plane.
        CHoledSheet side(PlaneSurface({0, y, 0}, {1, 0, 0}, {0, 0, 1}), t);
        side.AddGrid(pitch(11, t / 2, length - t / 2), {t / 2, height});
        for (int i = 0; i < 11; ++i)
            side.AddHole({t + 0.25 + 0.5 * i, t + 0.25}, hole);
        side.Build(mesh);
    }
    return mesh;
}

CMeshBuilder BuildScientificHook()
{
    const double t = 0.036;
    CMeshBuilder mesh;
    // The eye's slot runs along the shank.
    Eye(mesh, 0.19, 0.086, 0.125, M_PI / 2, t);
    // The eye's material below the slot runs from y = -0.1485 to -0.2525. Starting at -0.2 buries
    // the wire's end in it without reaching into the slot.
    Tube(mesh, HookPath(-0.2, -1.1, 0.25), 0.045, 16);
    return mesh;
}

CMeshBuilder BuildLoadedHook()
{
    CMeshBuilder mesh;
    // The ring lies flat in the hook's plane, with material from y = 0.494 down to 0.38 below its
    // bore. The wire starts between them, at 0.45, and so stays out of the bore.
    Washer(mesh, {0, 0.58, 0}, 0.086, 0.2, 0.067, 32);
    Tube(mesh, HookPath(0.45, -1.0, 0.25), 0.05, 16);
    // Hangs from y = 0.2 down to -0.3. The points marked true are shaded smoothly into the barrel,
    // the others keep an edge.
    Weight(mesh, {0, 0.2, 0},
           {{0, 0, false},
            {0.25, 0.02, false},
            {0.28, 0.1, true},
            {0.28, 0.4, true},
            {0.25, 0.48, false},
            {0, 0.5, false}},
           48);
    return mesh;
}

CMeshBuilder BuildSmallLoadedHook()
{
    CMeshBuilder mesh;
    Washer(mesh, {0, 0.5354, 0}, 0.086, 0.19, 0.189, 32);
    // Starts at y = 0.42, between the bore's edge at 0.4494 and the ring's outer edge at 0.3454.
    Tube(mesh, HookPath(0.42, -0.8, 0.2), 0.04, 16);
    std::vector<SProfilePoint> ball;
    for (int i = 0; i <= 24; ++i)
    {
        const double a = M_PI * i / 24;
        // The sine of pi is not exactly zero in floating point, so the poles get a plain 0 to
        // close the ball in a true point.
        const bool pole = i == 0 || i == 24;
        ball.push_back({pole ? 0.0 : 0.2 * std::sin(a), 0.2 - 0.2 * std::cos(a), !pole});
    }
    // A ball of radius 0.2 whose top is at y = 0.1, so its centre is at y = -0.1, on the shank.
    Weight(mesh, {0, 0.1, 0}, ball, 48);
    return mesh;
}

CMeshBuilder BuildRodStripConnector()
{
    const double t = 0.023;
    const double rod = 0.078125;
    const double half = 0.21875;
    const SPlace place = ConnectorPlace(0.013157894736842105);
    CMeshBuilder mesh;
    // The tab, rounded round hole 0, runs into the sleeve curled round the
    // rod along x; the sleeve's bore is the rod's hole.
    CHoledSheet tab(PlacedPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, place), t);
    // Counter-clockwise, as Build demands: the half circle from the top round the -x side to the
    // bottom, then the two corners at the sleeve's end.
    std::vector<SPoint2> loop;
    for (int k = 0; k <= 16; ++k)
    {
        const double a = M_PI / 2 + M_PI * k / 16;
        loop.push_back({half * std::cos(a), half * std::sin(a)});
    }
    loop.push_back({0.34, -half});
    loop.push_back({0.34, half});
    tab.AddCell(loop, {0, 0});
    tab.AddHole({0, 0}, 0.086);
    tab.Build(mesh);
    // The axis is one rod radius above the tab's upper face, at z = 0.089625. The sleeve starts at
    // x = 0.3125 and the tab ends at 0.34, so they overlap by 0.0275.
    Pipe(mesh, {0.3125, 0, t / 2 + rod}, {1, 0, 0}, 0.375, 0.086, 0.086 + t, 40, place);
    return mesh;
}

CMeshBuilder BuildThreeWayConnector()
{
    const double t = 0.023;
    const double rod = 0.078125;
    const SPlace place = ConnectorPlace(0.013157894736842105);
    CMeshBuilder mesh;
    Washer(mesh, {0, 0, 0}, 0.09, 0.35, t, 48, place);
    // Three sleeves whose bores are the rods' holes.
    for (int i = 1; i <= 3; ++i)
    {
        // Sleeves at 120, 240 and 360 degrees. They start 0.3 from the middle, inside the disc's
        // edge at 0.35, and reach out to 0.75.
        const double a = 2 * M_PI / 3 * i;
        const SVec out{std::cos(a), std::sin(a), 0};
        Pipe(mesh, SVec{0.3 * out.x, 0.3 * out.y, t / 2 + rod}, out, 0.45, 0.086, 0.086 + t, 24, place);
    }
    return mesh;
}

CMeshBuilder BuildPlasticRackStrip()
{
    const double t = 0.11062992125984253;
    const double pitch = M_PI / 38; // 38 teeth per inch of pitch diameter
    CMeshBuilder mesh;
    CHoledSheet strip(PlaneSurface({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), t);
    // The cuts put each hole in the middle of a half-inch tile, from -1.25 to -0.75 and from 0.75
    // to 1.25, with short plain tiles filling the ends.
    strip.AddGrid({-1.5, -1.25, -0.75, -0.25, 0.25, 0.75, 1.25, 1.5}, {-0.25, 0.2});
    strip.AddHole({-1, 0}, 0.086, 0, 0, 24);
    strip.AddHole({1, 0}, 0.086, 0, 0, 24);
    strip.Build(mesh);
    // The teeth stand from within the strip's edge: flanks that bulge a
    // little up to a flat tip.
    static constexpr double kAt[6] = {-0.3, -0.2, -0.1, 0.1, 0.2, 0.3};
    static constexpr double kUp[6] = {0, 0.6, 1, 1, 0.6, 0};
    // The teeth start at 0.19, below the strip's edge at 0.2, and their faces lie 0.001 inside the
    // strip's, so no two faces share a plane where the pieces overlap.
    const double y0 = 0.19, y1 = 0.25, z = t / 2 - 0.001;
    // The step of about 0.0827 gives 36 teeth. The test keeps half a pitch free at the end, so the
    // last tooth stops short of the strip's end.
    for (double x = -1.48; x + pitch / 2 <= 1.48; x += pitch)
    {
        CHoledSheet tooth(PlaneSurface({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 2 * z);
        std::vector<SPoint2> outline;
        // A tooth is centred on x + pitch / 4 and is 0.6 pitch wide at its root. The middle flank
        // point is at 0.6 of the height where a straight flank would be at 0.5, which makes the
        // bulge.
        for (int k = 0; k < 6; ++k)
            outline.push_back({x + pitch / 4 + pitch * kAt[k], y0 + (y1 - y0) * kUp[k]});
        // The points were listed left to right over the tip, which is clockwise; Build throws on
        // cells that run that way.
        std::reverse(outline.begin(), outline.end());
        tooth.AddCell(outline, {x + pitch / 4, (y0 + y1) / 2});
        tooth.Build(mesh);
    }
    return mesh;
}

CMeshBuilder BuildFlexibleSeat()
{
    const double t = 0.047244094488188976;
    CMeshBuilder mesh;
    // The pan, its corners rounded, the three holes along its middle at
    // y = 0, 0.5 and 1, and the back rising from its -x edge.
    const double x0 = -0.55, x1 = 0.55, y0 = -0.3, y1 = 1.3, r = 0.2;
    CHoledSheet pan(PlaneSurface({0, 0, t / 2}, {1, 0, 0}, {0, 1, 0}), t);
    // The cuts at r from the edges make the four corner cells exactly the squares the rounding
    // needs. The holes at y = 0 and 1 are just 0.1 from such a cut, so they claim the edge tile
    // beyond it too.
    const std::vector<double> us = {x0, x0 + r, -0.15, 0.15, x1 - r, x1};
    const std::vector<double> vs = {y0, y0 + r, 0.25, 0.75, y1 - r, y1};
    for (size_t i = 0; i + 1 < us.size(); ++i)
        for (size_t j = 0; j + 1 < vs.size(); ++j)
        {
            const bool cornerU = i == 0 || i + 2 == us.size(), cornerV = j == 0 || j + 2 == vs.size();
            if (!(cornerU && cornerV))
            {
                pan.AddGrid({us[i], us[i + 1]}, {vs[j], vs[j + 1]});
                continue;
            }
            // A quarter round about the cell's inner corner.
            const SPoint2 c{i == 0 ? us[1] : us[i], j == 0 ? vs[1] : vs[j]};
            // The angle at which the quarter begins, counter-clockwise: the -x, -y corner runs
            // from 180 to 270 degrees, the +x, +y corner from 0 to 90.
            const double start = i == 0 ? (j == 0 ? M_PI : M_PI / 2) : (j == 0 ? -M_PI / 2 : 0);
            std::vector<SPoint2> loop = {c};
            for (int k = 0; k <= 12; ++k)
            {
                const double a = start + M_PI / 2 * k / 12;
                SPoint2 p{c.u + r * std::cos(a), c.v + r * std::sin(a)};
                // The ends lie on the neighbours' edges: their cuts exactly.
                if (k == 0 || k == 12)
                {
                    // At the ends the sine and cosine are 0 or 1 but for rounding. Taking the cut
                    // itself gives the neighbour's very same number; a last-digit difference would
                    // make Build see a rim along the join.
                    const double cu = std::round(std::cos(a)), cv = std::round(std::sin(a));
                    p = {cu < 0   ? us[i]
                         : cu > 0 ? us[i + 1]
                                  : c.u,
                         cv < 0   ? vs[j]
                         : cv > 0 ? vs[j + 1]
                                  : c.v};
                }
                loop.push_back(p);
            }
            // A point halfway out along the corner's middle direction, from which the whole
            // quarter can be seen, so the fan of triangles about it is valid.
            const double m = start + M_PI / 4;
            pan.AddCell(loop, {c.u + 0.5 * r * std::cos(m), c.v + 0.5 * r * std::sin(m)});
        }
    for (const double y : {0.0, 0.5, 1.0})
        pan.AddHole({0, y}, 0.086, 0, 0, 32);
    pan.Build(mesh);
    const double lean = 15 * M_PI / 180;
    // The plane starts at the pan's mid-thickness and leans 15 degrees toward -x. The sheet begins
    // at v = -0.02, about 0.004 above the pan's underside, so its foot is sunk in the pan.
    CHoledSheet back(PlaneSurface({x0 + 0.04, 0, t / 2}, {0, 1, 0}, {-std::sin(lean), 0, std::cos(lean)}), t);
    back.AddGrid({y0 + 0.1, -0.05, 0.25, 0.5, 0.75, 1.05, y1 - 0.1}, {-0.02, 0.2, 0.4, 0.6});
    back.Build(mesh);
    return mesh;
}

// ---- perforated sheets ----

namespace
{

using SKey = std::pair<double, double>;

SKey Key(SPoint2 p)
{
    // -0.0 and 0.0 are one point.
    return {p.u + 0.0, p.v + 0.0};
}

SPoint2 Minus(SPoint2 a, SPoint2 b)
{
    return {a.u - b.u, a.v - b.v};
}

double Cross2(SPoint2 o, SPoint2 a, SPoint2 b)
{
    // Twice the signed area of o, a, b: positive when they turn counter-clockwise. For (0, 0), (1,
    // 0), (0, 1) it is 1.
    return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

double PointSegmentDistance(SPoint2 p, SPoint2 a, SPoint2 b)
{
    const SPoint2 d = Minus(b, a);
    const double length2 = d.u * d.u + d.v * d.v;
    // A segment of no length gives the distance to its one point. AddHole relies on this for round
    // holes, whose middle line shrinks to the centre.
    double s = length2 > 0 ? ((p.u - a.u) * d.u + (p.v - a.v) * d.v) / length2 : 0;
    s = std::clamp(s, 0.0, 1.0);
    return std::hypot(p.u - (a.u + s * d.u), p.v - (a.v + s * d.v));
}

bool SegmentsCross(SPoint2 a, SPoint2 b, SPoint2 c, SPoint2 d)
{
    // Each segment's ends must lie strictly on opposite sides of the other. Segments that just
    // touch or share an end do not count, so FillRing can test a bridge against the edges that
    // meet at its own ends.
    const double d1 = Cross2(a, b, c), d2 = Cross2(a, b, d);
    const double d3 = Cross2(c, d, a), d4 = Cross2(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double SegmentsDistance(SPoint2 a, SPoint2 b, SPoint2 c, SPoint2 d)
{
    if (SegmentsCross(a, b, c, d))
        return 0;
    // Segments that do not cross are nearest at an end of one of them, so the four end distances
    // are enough.
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d),
                     PointSegmentDistance(c, a, b), PointSegmentDistance(d, a, b)});
}

bool InsideLoop(const std::vector<SPoint2>& loop, SPoint2 p)
{
    // Counts the edges crossed on the way toward +u. Comparing with a strict > on both ends counts
    // a corner at p's own height once and skips level edges, so the division is never by zero.
    bool inside = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
        if ((loop[i].v > p.v) != (loop[j].v > p.v) &&
            p.u < (loop[j].u - loop[i].u) * (p.v - loop[i].v) / (loop[j].v - loop[i].v) + loop[i].u)
            inside = !inside;
    return inside;
}

using STriangle2 = std::array<SPoint2, 3>;

// The room between an outline and a hole inside it, both counter-clockwise:
// the hole is bridged to the outline and the one polygon cut into ears.
std::vector<STriangle2> FillRing(const std::vector<SPoint2>& outline, const std::vector<SPoint2>& hole)
{
    // The bridge leaves from the hole's point furthest toward +u, the higher one on a tie.
    size_t h = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (hole[i].u > hole[h].u || (hole[i].u == hole[h].u && hole[i].v > hole[h].v))
            h = i;
    // The nearest outline point the hole's point sees.
    size_t best = outline.size();
    double bestDistance = 0;
    for (size_t o = 0; o < outline.size(); ++o)
    {
        // The first visible point is taken, later ones if they are strictly nearer. The crossing
        // tests are run just for points that could still win.
        const double distance = std::hypot(outline[o].u - hole[h].u, outline[o].v - hole[h].v);
        if (best < outline.size() && distance >= bestDistance)
            continue;
        bool clear = true;
        for (const std::vector<SPoint2>* loop : {&outline, &hole})
            for (size_t i = 0; i < loop->size() && clear; ++i)
                if (SegmentsCross(hole[h], outline[o], (*loop)[i], (*loop)[(i + 1) % loop->size()]))
                    clear = false;
        if (clear)
        {
            best = o;
            bestDistance = distance;
        }
    }
    if (best == outline.size())
        throw std::runtime_error("a hole of a sheet sees none of the outline round it");
    // The outline from the bridge round to its start again, then the hole backwards, so the room
    // to fill stays on the left throughout. Both bridge ends appear twice. A square round a hole
    // of 24 points gives 5 + 25 = 30 points, hence 28 triangles.
    std::vector<SPoint2> polygon;
    for (size_t k = 0; k <= outline.size(); ++k)
        polygon.push_back(outline[(best + k) % outline.size()]);
    for (size_t k = 0; k <= hole.size(); ++k)
        polygon.push_back(hole[(h + hole.size() - k) % hole.size()]);

    std::vector<STriangle2> triangles;
    // Indices of the polygon's corners not yet cut off.
    std::vector<size_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    auto same = [](SPoint2 a, SPoint2 b) { return a.u == b.u && a.v == b.v; };
    size_t i = 0, failures = 0;
    while (left.size() > 3)
    {
        const size_t n = left.size();
        const SPoint2 a = polygon[left[(i + n - 1) % n]], b = polygon[left[i % n]],
                      c = polygon[left[(i + 1) % n]];
        // An ear must turn left by more than rounding error; flat or inward corners are passed
        // over.
        bool ear = Cross2(a, b, c) > 1e-12;
        for (size_t k = 0; k < n && ear; ++k)
        {
            // Compared by position, not index: the bridge's ends are in the polygon twice, and the
            // twin of a corner must not block its own ear.
            const SPoint2 p = polygon[left[k]];
            if (same(p, a) || same(p, b) || same(p, c))
                continue;
            // On an edge counts as in: cutting there would leave it a
            // point in the middle of a neighbour's edge.
            if (Cross2(a, b, p) >= -1e-12 && Cross2(b, c, p) >= -1e-12 && Cross2(c, a, p) >= -1e-12)
                ear = false;
        }
        if (ear)
        {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(i % n));
            failures = 0;
        }
        else
        {
            // After an ear is cut, i already stands on the next corner, so it moves on just after
            // a failure. More than two full rounds without an ear means none will come.
            ++i;
            if (++failures > 2 * n)
                throw std::runtime_error("the room round a hole of a sheet cannot be cut into triangles");
        }
        i %= left.size();
    }
    triangles.push_back({polygon[left[0]], polygon[left[1]], polygon[left[2]]});
    return triangles;
}

// Each point's normal in the surface out of a loop to its right, smooth
// where the loop turns less than `smoothTurn`: for each segment, the normal
// at its start and at its end.
std::vector<std::pair<SPoint2, SPoint2>> RightNormals(const std::vector<SPoint2>& loop, bool closed)
{
    const size_t n = loop.size();
    const size_t segments = closed ? n : n - 1;
    std::vector<SPoint2> flat;
    for (size_t k = 0; k < segments; ++k)
    {
        // Points that follow each other must differ, or the length divides by zero. A segment
        // heading along +u gets the normal (0, -1), outside a counter-clockwise loop.
        const SPoint2 d = Minus(loop[(k + 1) % n], loop[k]);
        const double length = std::hypot(d.u, d.v);
        flat.push_back({d.v / length, -d.u / length});
    }
    auto blend = [](SPoint2 a, SPoint2 b)
    {
        // The limit is the cosine of the turn, about 41 degrees. A circle of 24 steps turns 15
        // degrees at a point and is blended; a right-angled corner keeps each segment's own
        // normal.
        if (a.u * b.u + a.v * b.v < 0.75)
            return a;
        const double length = std::hypot(a.u + b.u, a.v + b.v);
        return SPoint2{(a.u + b.u) / length, (a.v + b.v) / length};
    };
    std::vector<std::pair<SPoint2, SPoint2>> normals;
    for (size_t k = 0; k < segments; ++k)
    {
        const bool hasBefore = closed || k > 0, hasAfter = closed || k + 1 < segments;
        normals.push_back({hasBefore ? blend(flat[k], flat[(k + segments - 1) % segments]) : flat[k],
                           hasAfter ? blend(flat[k], flat[(k + 1) % segments]) : flat[k]});
    }
    return normals;
}

std::vector<SPoint2> ChainLoop(const std::map<SKey, SPoint2>& next, const char* what)
{
    std::vector<SPoint2> loop;
    if (next.empty())
        return loop;
    // Starts at the smallest key and follows the edges. A missing successor means the chain is
    // open, and the size check stops a walk caught in a ring that misses the start.
    SKey at = next.begin()->first;
    do
    {
        loop.push_back({at.first, at.second});
        const auto found = next.find(at);
        if (found == next.end() || loop.size() > next.size())
            throw std::runtime_error(std::string(what) + " is not one closed loop");
        at = Key(found->second);
    } while (at != next.begin()->first);
    // Getting home early means the edges form more than one loop, for instance when the cells
    // taken surround one that was not.
    if (loop.size() != next.size())
        throw std::runtime_error(std::string(what) + " is not one closed loop");
    return loop;
}

} // namespace

SSheetSurface PlaneSurface(SVec origin, SVec u, SVec v)
{
    // u and v should be perpendicular unit vectors, so that sheet coordinates are true inches and
    // holes stay round. The lambdas keep copies of the vectors.
    const SVec normal = Normalised(Cross(u, v));
    return {[=](double a, double b, double w) { return origin + a * u + b * v + w * normal; },
            [=](double, double) { return normal; },
            [=](double, double, double du, double dv) { return du * u + dv * v; }};
}

SSheetSurface CylinderSurface(double radius, double start)
{
    // u is arc length at the given radius and v the height, so a quarter turn is u = radius * pi /
    // 2. The offset w goes outward, and u, v and the normal have the same handedness as in
    // PlaneSurface.
    return {[=](double u, double v, double w)
            {
                const double a = start + u / radius;
                return SVec{(radius + w) * std::cos(a), (radius + w) * std::sin(a), v};
            },
            [=](double u, double)
            {
                const double a = start + u / radius;
                return SVec{std::cos(a), std::sin(a), 0};
            },
            [=](double u, double, double du, double dv)
            {
                const double a = start + u / radius;
                return SVec{-du * std::sin(a), du * std::cos(a), dv};
            }};
}

std::vector<SPoint2> HoleLoop(SPoint2 centre, double radius, double slot, double angle, int steps)
{
    std::vector<SPoint2> loop;
    // The slot lies along this direction. Its length is measured between the centres of the two
    // round ends, so the hole's full length is slot + 2 * radius.
    const double du = std::cos(angle), dv = std::sin(angle);
    if (slot == 0)
    {
        for (int k = 0; k < steps; ++k)
        {
            const double a = angle + 2 * M_PI * k / steps;
            loop.push_back({centre.u + radius * std::cos(a), centre.v + radius * std::sin(a)});
        }
        return loop;
    }
    // Each end gets half + 1 points, so 32 steps give 34. The straight sides are the jumps from
    // one end's last point to the other's first, and the loop runs counter-clockwise like the
    // round one.
    const int half = steps / 2;
    for (const double side : {1.0, -1.0})
        for (int j = 0; j <= half; ++j)
        {
            const double a = -side * M_PI / 2 + M_PI * j / half;
            const double along = side * slot / 2 + radius * std::cos(a), across = radius * std::sin(a);
            loop.push_back({centre.u + along * du - across * dv, centre.v + along * dv + across * du});
        }
    return loop;
}

CHoledSheet::CHoledSheet(SSheetSurface surface, double thickness)
    : m_surface(std::move(surface)), m_thickness(thickness)
{
}

void CHoledSheet::AddCell(std::vector<SPoint2> loop, SPoint2 centre)
{
    // The loop must run counter-clockwise and be visible as a whole from the centre. This is
    // checked in Build, and just for the triangles it makes. The -1 marks a cell no hole has
    // taken.
    m_cells.push_back({std::move(loop), centre, -1});
}

void CHoledSheet::AddGrid(const std::vector<double>& us, const std::vector<double>& vs)
{
    // Ascending cuts give counter-clockwise cells. Neighbours get the same numbers for a shared
    // edge, and the edge must match whole: one long edge against two short ones would be taken for
    // a rim.
    for (size_t i = 0; i + 1 < us.size(); ++i)
        for (size_t j = 0; j + 1 < vs.size(); ++j)
            AddCell({{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}},
                    {(us[i] + us[i + 1]) / 2, (vs[j] + vs[j + 1]) / 2});
}

void CHoledSheet::AddPolarGrid(SPoint2 centre, const std::vector<double>& radii,
                               const std::vector<int>& sectors, int arcSteps, double a0, double a1)
{
    // A full turn has to close on itself, a part turn has two open sides.
    const bool full = std::fabs(a1 - a0 - 2 * M_PI) < 1e-12;
    // Each circle carries the points of both bands it bounds.
    std::vector<long> counts(radii.size(), 1);
    // Takes the least common multiple of the steps of the bands on both sides, so their points
    // coincide. With sectors {4, 6} and 2 arc steps the circles get 8, 24 and 12 points. For k =
    // 0, k - 1 wraps to a huge number and fails the range test.
    for (size_t k = 0; k < radii.size(); ++k)
        for (size_t band : {k - 1, k})
            if (band < sectors.size())
                counts[k] = std::lcm(counts[k], long(sectors[band]) * arcSteps);
    auto point = [&](size_t k, long i)
    {
        // The closing point reuses the first one's angle. The cosine and sine of a0 plus a full
        // turn could differ in the last digit, and the seam would then count as a rim.
        if (full && i == counts[k])
            i = 0;
        const double a = a0 + (a1 - a0) * double(i) / double(counts[k]);
        return SPoint2{centre.u + radii[k] * std::cos(a), centre.v + radii[k] * std::sin(a)};
    };
    for (size_t band = 0; band < sectors.size(); ++band)
        for (long s = 0; s < sectors[band]; ++s)
        {
            std::vector<SPoint2> loop;
            const long S = sectors[band];
            // Points per sector on the two circles, whole numbers by the choice of counts. In the
            // example the inner band has 24 / 4 = 6 steps outside and 8 / 4 = 2 inside.
            const long outer = counts[band + 1] / S, inner = counts[band] / S;
            for (long i = s * outer; i <= (s + 1) * outer; ++i)
                loop.push_back(point(band + 1, i));
            // Back along the inner circle, which makes the loop counter-clockwise.
            for (long i = (s + 1) * inner; i >= s * inner; --i)
                loop.push_back(point(band, i));
            const double r = (radii[band] + radii[band + 1]) / 2;
            const double a = a0 + (a1 - a0) * (double(s) + 0.5) / double(S);
            AddCell(std::move(loop), {centre.u + r * std::cos(a), centre.v + r * std::sin(a)});
        }
}

void CHoledSheet::AddHole(SPoint2 centre, double radius, double slot, double angle, int steps)
{
    const double h = slot / 2;
    const std::vector<SPoint2> edge = HoleLoop(centre, radius, slot, angle, steps);
    // The cells that come within reach of the slot's middle line.
    const SPoint2 a{centre.u - h * std::cos(angle), centre.v - h * std::sin(angle)};
    const SPoint2 b{centre.u + h * std::cos(angle), centre.v + h * std::sin(angle)};
    // A fifth more than the radius, so that a cell whose edge the hole almost touches is taken too
    // and no thin slivers are left between them. In the seat, radius 0.086 reaches 0.1032, past
    // the cut 0.1 away.
    const double reach = radius * 1.2;
    SHole hole{edge, {}};
    const int index = int(m_holes.size());
    std::set<std::pair<SKey, SKey>> edges;
    for (SCell& cell : m_cells)
    {
        // The centre test is needed for a cell so large that its edges are all out of reach.
        bool near = InsideLoop(cell.loop, centre);
        for (size_t k = 0; k < cell.loop.size() && !near; ++k)
            near = SegmentsDistance(a, b, cell.loop[k], cell.loop[(k + 1) % cell.loop.size()]) < reach;
        if (!near)
            continue;
        if (cell.hole >= 0)
            throw std::runtime_error("two holes of a sheet come too near each other at (" +
                                     std::to_string(centre.u) + ", " + std::to_string(centre.v) + ")");
        // From here on Build leaves the cell's own faces out and fills the hole's outline instead.
        // A cell can serve one hole, which is why close holes need a cut between them.
        cell.hole = index;
        for (size_t k = 0; k < cell.loop.size(); ++k)
        {
            // Cells run the same way round, so two neighbours walk their shared edge in opposite
            // directions. Finding the reverse removes it; what remains is the border of the joined
            // cells.
            const SKey p = Key(cell.loop[k]), q = Key(cell.loop[(k + 1) % cell.loop.size()]);
            // An edge two taken cells share is inside the outline.
            if (!edges.erase({q, p}))
                edges.insert({p, q});
        }
    }
    std::map<SKey, SPoint2> next;
    for (const auto& [p, q] : edges)
        if (!next.emplace(p, SPoint2{q.first, q.second}).second)
            next.clear();
    if (next.empty())
        throw std::runtime_error("a hole of a sheet lies on none of its cells");
    const std::string where = "the cells round the hole of a sheet at (" + std::to_string(centre.u) + ", " +
                              std::to_string(centre.v) + ")";
    // Throws unless the border is a single loop, as FillRing can bridge a hole to one outline
    // only.
    hole.outline = ChainLoop(next, where.c_str());
    m_holes.push_back(std::move(hole));
}

void CHoledSheet::Build(CMeshBuilder& mesh) const
{
    // The surface is the sheet's middle: faces lie half the thickness to either side of it.
    const double h = m_thickness / 2;
    auto vertex = [&](SPoint2 p, double w) { return mesh.Vertex(m_surface.at(p.u, p.v, w)); };
    auto inPlane = [&](SPoint2 p, SPoint2 d) { return mesh.Normal(m_surface.along(p.u, p.v, d.u, d.v)); };
    for (const double side : {1.0, -1.0})
    {
        auto face = [&](SPoint2 a, SPoint2 b, SPoint2 c)
        {
            // Written as a negated test so that a coordinate that is not a number fails as well.
            // It also covers the triangles from FillRing.
            if (!(Cross2(a, b, c) > 0))
                throw std::runtime_error("a cell of a sheet is not star-shaped about its centre");
            const int na = mesh.Normal(side * m_surface.normal(a.u, a.v));
            const int nb = mesh.Normal(side * m_surface.normal(b.u, b.v));
            const int nc = mesh.Normal(side * m_surface.normal(c.u, c.v));
            // Both faces pass their corners in the same order; the sign shows in the normals and
            // the offset.
            mesh.Triangle(vertex(a, side * h), na, vertex(b, side * h), nb, vertex(c, side * h), nc);
        };
        for (const SCell& cell : m_cells)
        {
            if (cell.hole >= 0)
                continue;
            const std::vector<SPoint2>& p = cell.loop;
            // A convex quadrilateral needs no centre.
            if (p.size() == 4 && Cross2(p[0], p[1], p[2]) > 0 && Cross2(p[0], p[2], p[3]) > 0 &&
                Cross2(p[1], p[2], p[3]) > 0 && Cross2(p[1], p[3], p[0]) > 0)
            {
                face(p[0], p[1], p[2]);
                face(p[0], p[2], p[3]);
                continue;
            }
            // A fan about the centre, one triangle for each edge of the loop.
            for (size_t k = 0; k < p.size(); ++k)
                face(cell.centre, p[k], p[(k + 1) % p.size()]);
        }
        for (const SHole& hole : m_holes)
            for (const STriangle2& t : FillRing(hole.outline, hole.edge))
                face(t[0], t[1], t[2]);
    }
    auto wall = [&](const std::vector<SPoint2>& loop, bool closed, bool inwards)
    {
        const std::vector<std::pair<SPoint2, SPoint2>> normals = RightNormals(loop, closed);
        // A hole's edge is counter-clockwise, so its right-hand normals point into the material
        // and are turned round to face the opening. Rim loops have the sheet on their left and
        // need no turning.
        const double sign = inwards ? -1.0 : 1.0;
        for (size_t k = 0; k < normals.size(); ++k)
        {
            const SPoint2 p = loop[k], q = loop[(k + 1) % loop.size()];
            const int np = inPlane(p, {sign * normals[k].first.u, sign * normals[k].first.v});
            const int nq = inPlane(q, {sign * normals[k].second.u, sign * normals[k].second.v});
            const int p0 = vertex(p, -h), p1 = vertex(p, h), q0 = vertex(q, -h), q1 = vertex(q, h);
            // Two triangles for each segment, from the lower face to the upper. Both ends have
            // their own normal, equal to the neighbour's where RightNormals blended them.
            mesh.Triangle(p0, np, q0, nq, q1, nq);
            mesh.Triangle(p0, np, q1, nq, p1, np);
        }
    };
    for (const SHole& hole : m_holes)
        wall(hole.edge, true, true);
    // The rim: the cells' edges no other cell runs back along, walked as
    // runs so that a smooth rim is lit smoothly.
    std::set<std::pair<SKey, SKey>> edges;
    // Cells taken by holes count here too, since their outer edges can still be part of the
    // sheet's rim.
    for (const SCell& cell : m_cells)
        for (size_t k = 0; k < cell.loop.size(); ++k)
            edges.insert({Key(cell.loop[k]), Key(cell.loop[(k + 1) % cell.loop.size()])});
    std::map<SKey, SPoint2> next;
    for (const auto& [p, q] : edges)
        if (!edges.count({q, p}))
            next[p] = {q.first, q.second};
    // Each pass walks one closed run and removes it from the map, so a sheet may have several
    // rims, such as the outer and inner circles of a ring.
    while (!next.empty())
    {
        std::vector<SPoint2> loop;
        SKey at = next.begin()->first;
        while (next.count(at))
        {
            loop.push_back({at.first, at.second});
            const SKey to = Key(next[at]);
            next.erase(at);
            at = to;
        }
        if (at != Key(loop.front()))
            throw std::runtime_error("the rim of a sheet is not closed");
        wall(loop, true, false);
    }
}
