#include "DriveModels.h"

#include "PlateModels.h"
#include "ToothForms.h"

#include <cmath>
#include <vector>

namespace
{

constexpr double kBore = 0.0815;

// A part's own frame inside the mesh's: its origin and axes.
struct SFrame
{
    SVec origin, u, v, axis;

    SVec Point(double x, double y, double z) const { return origin + x * u + y * v + z * axis; }
    SVec Direction(double x, double y, double z) const { return x * u + y * v + z * axis; }
};

const SFrame kSame{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// One edge of a band: teeth alternating between radii a (even points) and
// b (odd points), or a circle of radius a when teeth is 0; with `lands`
// points to a tooth's tip and to each root between, the tips' lands centred
// on the angles they stand at.
struct SEdge
{
    int teeth;
    double a, b;
    int lands = 1;
};

void Quad(CMeshBuilder& mesh, SVec p0, SVec p1, SVec p2, SVec p3, SVec normal)
{
    const int n = mesh.Normal(Normalised(normal));
    const int v0 = mesh.Vertex(p0), v1 = mesh.Vertex(p1), v2 = mesh.Vertex(p2), v3 = mesh.Vertex(p3);
    mesh.Triangle(v0, n, v1, n, v2, n);
    mesh.Triangle(v0, n, v2, n, v3, n);
}

// A flat band round the frame's axis from z0 to z1 between an inner and an
// outer edge, both stepped through the same `count` angles from 0.
void Band(CMeshBuilder& mesh, const SFrame& frame, SEdge inner, SEdge outer, int count, double z0, double z1)
{
    auto radius = [](const SEdge& edge, int k)
    { return edge.teeth && (k / edge.lands) % 2 ? edge.b : edge.a; };
    const double shift = (outer.lands - 1) / 2.0;
    auto angle = [count, shift](int k) { return 2 * M_PI * ((k % count) - shift) / count; };
    auto at = [&](const SEdge& edge, int k, double z)
    {
        const double r = radius(edge, k), a = angle(k);
        return frame.Point(r * std::cos(a), r * std::sin(a), z);
    };
    const SVec up = frame.axis;
    for (int k = 0; k < count; ++k)
    {
        Quad(mesh, at(inner, k, z1), at(outer, k, z1), at(outer, k + 1, z1), at(inner, k + 1, z1), up);
        Quad(mesh, at(inner, k, z0), at(outer, k, z0), at(outer, k + 1, z0), at(inner, k + 1, z0), -1.0 * up);
        // The side walls: square to each segment of the edge, out of the band.
        for (const SEdge* edge : {&outer, &inner})
        {
            const double r0 = radius(*edge, k), r1 = radius(*edge, k + 1);
            const double a0 = angle(k), a1 = angle(k + 1);
            const double dx = r1 * std::cos(a1) - r0 * std::cos(a0),
                         dy = r1 * std::sin(a1) - r0 * std::sin(a0);
            const double side = edge == &outer ? 1.0 : -1.0;
            Quad(mesh, at(*edge, k, z0), at(*edge, k + 1, z0), at(*edge, k + 1, z1), at(*edge, k, z1),
                 side * frame.Direction(dy, -dx, 0));
        }
    }
}

// A lathe of the profile round the frame's axis.
void Lathe(CMeshBuilder& mesh, const SFrame& frame, const std::vector<SProfilePoint>& profile, int steps)
{
    mesh.Sweep(CMeshBuilder::LatheRings(frame.origin, frame.axis, frame.u, frame.v, profile), steps);
}

// A bored ring from radius inner to outer, z0 to z1.
void Ring(CMeshBuilder& mesh, const SFrame& frame, double inner, double outer, double z0, double z1,
          int steps)
{
    Lathe(
        mesh, frame,
        {{inner, z0, false}, {outer, z0, false}, {outer, z1, false}, {inner, z1, false}, {inner, z0, false}},
        steps);
}

} // namespace

CMeshBuilder BuildPlasticSprocket()
{
    // Built in the part's frame, then drawn lifted by 0.11778 and turned a
    // quarter about x: the part's z is the mesh's y.
    const double t = 0.0625, tip = (20 / 38.0 + 0.05) / 2, root = tip - 0.05;
    CMeshBuilder part;
    // Twenty chain teeth, their tips chamfered on both faces so that the
    // chain runs on; the wheel's inner wall lies within the hub's.
    ToothedDisc(part, {SprocketOutline(20, tip, root, 0.02, 10, 6), 0.14, 100, -t / 2, t / 2,
                       root + 0.35 * (tip - root), 0.02});
    // The hub on the front face: a collar, then the threaded spigot the
    // collet nut screws onto, round the bore.
    const double collar = 0.15625, spigot = 0.125, thread = 0.012, top = 0.21875, c = 0.008;
    std::vector<SProfilePoint> hub = {{kBore, -t / 2, false},      {collar - c, -t / 2, false},
                                      {collar, -t / 2 + c, false}, {collar, 0.09 - c, false},
                                      {collar - c, 0.09, false},   {spigot, 0.09, false},
                                      {spigot, 0.1, false}};
    const int crests = 8;
    const double pitch = (top - c - 0.1) / crests;
    for (int i = 0; i < crests; ++i)
    {
        const double z = 0.1 + i * pitch;
        hub.push_back({spigot - thread, z + pitch / 2, false});
        hub.push_back({spigot, z + pitch, false});
    }
    hub.push_back({spigot - c, top, false});
    hub.push_back({kBore + c, top, false});
    hub.push_back({kBore, top - c, false});
    hub.push_back({kBore, -t / 2, false});
    part.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, hub), 80);
    CMeshBuilder mesh;
    AppendInFrame(mesh, part, {0, 0.11778, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    return mesh;
}

CMeshBuilder BuildGearedHub()
{
    CMeshBuilder mesh;
    // The drum with its internal teeth, points at 0.725.
    Band(mesh, kSame, {57, 0.775, 0.725}, {0, 0.9, 0}, 114, -0.5, 0.5);
    // The tyre seat's lips.
    Ring(mesh, kSame, 0.89, 1.03125, 0.4375, 0.5, 114);
    Ring(mesh, kSame, 0.89, 1.03125, -0.5, -0.4375, 114);
    // The web across the drum, the axle boss, and six holes on the 1/2 inch
    // circle every sixth of a turn from +x: the short ones through the web,
    // the long ones through bored pillars standing on it.
    CHoledSheet web(PlaneSurface({0, 0, (-0.2475 - 0.1625) / 2}, {1, 0, 0}, {0, 1, 0}), 0.085);
    const double sixth = M_PI / 3;
    web.AddPolarGrid({0, 0}, {0.16, 0.33, 0.76}, {6, 6}, 19, -sixth / 2, 2 * M_PI - sixth / 2);
    for (int i = 0; i < 6; ++i)
    {
        const double c = 0.5 * std::cos(i * sixth), s = 0.5 * std::sin(i * sixth);
        const bool pillar = i % 2 == 1;
        // A pillar's bore is the hole: the web leaves it room.
        web.AddHole({c, s}, pillar ? 0.12 : 0.086);
        if (pillar)
            Ring(mesh, {{c, s, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 0.086, 0.15, -0.25, 0.5, 32);
    }
    web.Build(mesh);
    Ring(mesh, kSame, kBore, 0.1875, -0.25, 0.25, 32);
    return mesh;
}

CMeshBuilder BuildGearedRollerRacePlate()
{
    // Drawn turned over about x: the part's (x, y, z) is the mesh's
    // (x, -y, -z).
    CMeshBuilder mesh;
    // A little thinner than the holes.
    const double t = 0.04, z = -0.1171875;
    CHoledSheet plate(PlaneSurface({0, 0, -z}, {1, 0, 0}, {0, -1, 0}), t);
    // Sectors a 96th of a turn wide, each spoke down the middle of one,
    // keep every hole of the square clear of its neighbours and the spokes.
    const double step = 2 * M_PI / 96;
    plate.AddPolarGrid({0, 0}, {0.25, 0.75, 1.25, 2.75, 3.25, 3.75, 4.25, 4.75, 5.25, 5.75},
                       {32, 32, 32, 96, 96, 96, 96, 96, 96}, 1, -step / 2, 2 * M_PI - step / 2);
    // Eight spokes of holes, two of them slots; a square of holes 3 inches
    // out, none on the axes.
    for (int spoke = 0; spoke < 8; ++spoke)
    {
        const double a = spoke * M_PI / 4, c = std::cos(a), s = std::sin(a);
        for (const double r : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0})
        {
            const bool slot = r == 2.0 || r == 4.0;
            plate.AddHole({r * c, r * s}, 0.086, slot ? 1.0 : 0.0, a, 12);
        }
    }
    for (double x = -2.5; x <= 2.5; x += 0.5)
        if (x != 0)
            for (const double side : {-3.0, 3.0})
            {
                plate.AddHole({x, side}, 0.086, 0, 0, 12);
                plate.AddHole({side, x}, 0.086, 0, 0, 12);
            }
    plate.Build(mesh);
    return mesh;
}

CMeshBuilder BuildGearedRollerRaceRing()
{
    // Drawn turned over about x, as the plate is.
    CMeshBuilder ring;
    const double t = 0.047;
    ToothedDisc(ring, {SpurOutline(192, 6.065, 5.906, 3), 5.5, 384, -t / 2, t / 2});
    CMeshBuilder mesh;
    AppendInFrame(mesh, ring, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1});
    return mesh;
}
