#include "GearModels.h"

#include "PlateModels.h"
#include "ToothForms.h"

#include <cmath>
#include <functional>
#include <vector>

namespace
{

constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};
constexpr double kBore = 0.0815;

// Turns v by degrees about a coordinate axis (0 x, 1 y, 2 z).
SVec Turn(SVec v, double degrees, int axis)
{
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    if (axis == 0)
        return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
    if (axis == 1)
        return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

// The fixed transform a class draws its mesh in: T(offset), then the turns in
// order. The mesh holds the part's shape with that transform undone.
struct SPose
{
    SVec offset;
    std::vector<std::pair<double, int>> turns;

    SVec Point(SVec p) const { return Direction(p - offset); }
    SVec Direction(SVec d) const
    {
        for (auto it = turns.begin(); it != turns.end(); ++it)
            d = Turn(d, -it->first, it->second);
        return d;
    }
};

CMeshBuilder Posed(const CMeshBuilder& part, const SPose& pose)
{
    CMeshBuilder mesh;
    const std::vector<int32_t>& corners = part.Corners();
    for (size_t i = 0; i < corners.size(); i += 6)
    {
        int c[6];
        for (int k = 0; k < 3; ++k)
        {
            c[2 * k] = mesh.Vertex(pose.Point(part.Vertices()[size_t(corners[i + 2 * k])]));
            c[2 * k + 1] = mesh.Normal(pose.Direction(part.Normals()[size_t(corners[i + 2 * k + 1])]));
        }
        mesh.Triangle(c[0], c[1], c[2], c[3], c[4], c[5]);
    }
    return mesh;
}

void Quad(CMeshBuilder& mesh, SVec a, SVec b, SVec c, SVec d, SVec normal)
{
    const int n = mesh.Normal(Normalised(normal));
    const int va = mesh.Vertex(a), vb = mesh.Vertex(b), vc = mesh.Vertex(c), vd = mesh.Vertex(d);
    mesh.Triangle(va, n, vb, n, vc, n);
    mesh.Triangle(va, n, vc, n, vd, n);
}

SVec Polar(double radius, double angle, double z)
{
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// A spur wheel round z from z0 to z1: n teeth, the first centred on angle 0,
// each a tip land between flanks that bulge a little, down to the root
// lands between; the faces joined to a round bore.
void ToothedWheel(CMeshBuilder& mesh, int n, double tip, double root, double z0, double z1, double bore)
{
    // Fractions of the pitch from the tooth's centre, and radii from root
    // (0) to tip (1).
    static constexpr double kAt[6] = {-0.3, -0.2, -0.1, 0.1, 0.2, 0.3};
    static constexpr double kUp[6] = {0, 0.6, 1, 1, 0.6, 0};
    const int count = 6 * n;
    std::vector<double> angles(size_t(count) + 1), radii(size_t(count) + 1);
    for (int k = 0; k <= count; ++k)
    {
        const int tooth = (k / 6) % n, point = k % 6;
        angles[size_t(k)] = 2 * M_PI * (tooth + kAt[point]) / n;
        radii[size_t(k)] = root + (tip - root) * kUp[point];
    }
    angles[size_t(count)] = angles[0];
    auto rim = [&](int k, double z) { return Polar(radii[size_t(k)], angles[size_t(k)], z); };
    auto hole = [&](int k, double z) { return Polar(bore, angles[size_t(k)], z); };
    for (int k = 0; k < count; ++k)
    {
        Quad(mesh, hole(k, z1), rim(k, z1), rim(k + 1, z1), hole(k + 1, z1), kZ);
        Quad(mesh, hole(k, z0), rim(k, z0), rim(k + 1, z0), hole(k + 1, z0), -1.0 * kZ);
        const SVec a = rim(k, z0), b = rim(k + 1, z0);
        const SVec flank{b.y - a.y, a.x - b.x, 0};
        Quad(mesh, a, b, rim(k + 1, z1), rim(k, z1), flank);
        double a1 = angles[size_t(k + 1)];
        if (a1 <= angles[size_t(k)])
            a1 += 2 * M_PI;
        Quad(mesh, hole(k, z0), hole(k + 1, z0), hole(k + 1, z1), hole(k, z1),
             Polar(-1, (angles[size_t(k)] + a1) / 2, 0));
    }
}

// A bored cylinder round z from z0 to z1.
void Sleeve(CMeshBuilder& mesh, double radius, double z0, double z1, int steps)
{
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                        {{kBore, z0, false},
                                         {radius, z0, false},
                                         {radius, z1, false},
                                         {kBore, z1, false},
                                         {kBore, z0, false}}),
               steps);
}

// The web of a wheel from `inner` to `outer` between z0 and z1, with eight
// holes on the 1/2 inch circle at every eighth of a turn from +x.
void EightHoleWeb(CMeshBuilder& mesh, double inner, double outer, double z0, double z1)
{
    CHoledSheet web(PlaneSurface({0, 0, (z0 + z1) / 2}, kX, kY), z1 - z0);
    const double eighth = M_PI / 4;
    web.AddPolarGrid({0, 0}, {inner, 0.32, outer}, {8, 8}, 6, -eighth / 2, 2 * M_PI - eighth / 2);
    for (int i = 0; i < 8; ++i)
        web.AddHole({0.5 * std::cos(i * eighth), 0.5 * std::sin(i * eighth)}, 0.086);
    web.Build(mesh);
}

const SPose kSideways12{{0, 0, 0.1033464566929134}, {{180, 2}, {90, 1}}};

} // namespace

CMeshBuilder BuildTriAxlePinion12()
{
    CMeshBuilder part;
    ToothedWheel(part, 12, 0.1856299212598425, 0.12303149606299213, -0.125, 0.125, kBore);
    return Posed(part, kSideways12);
}

CMeshBuilder BuildTriAxlePinion24()
{
    CMeshBuilder part;
    ToothedWheel(part, 24, 0.338, 0.279, -0.125, 0.125, kBore);
    return Posed(part, {{0, 0, 0.125 - 0.022}, {{180, 2}, {90, 1}}});
}

CMeshBuilder BuildTriAxlePinion19()
{
    CMeshBuilder part;
    ToothedWheel(part, 19, 0.2734375, 0.5 - 0.2734375, -0.125, 0.125, kBore);
    return Posed(part, {{0, 0, 0}, {{180, 2}}});
}

CMeshBuilder BuildTriAxleRodConnector()
{
    CMeshBuilder part;
    ToothedWheel(part, 12, 0.1856299212598425, 0.12303149606299213, -0.125, 0.125, kBore);
    Sleeve(part, 0.11, 0.1, 0.375, 24);
    Sleeve(part, 0.11, -0.375, -0.1, 24);
    return Posed(part, {{0, 0, 0.10334}, {{180, 2}, {90, 1}}});
}

CMeshBuilder BuildLargeToothedPinion()
{
    CMeshBuilder part;
    const double tip = (16 / 15.347 + 0.125) / 2;
    ToothedWheel(part, 16, tip, tip - 0.125, -0.15625, 0.15625, kBore);
    return Posed(part, {{0, 0, 0}, {{90, 2}}});
}

CMeshBuilder BuildLargeToothedPinionRing()
{
    CMeshBuilder part;
    part.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                        {{0.25, 0.14, false},
                                         {0.38, 0.14, false},
                                         {0.38, 0.17, false},
                                         {0.25, 0.17, false},
                                         {0.25, 0.14, false}}),
               32);
    return Posed(part, {{0, 0, 0}, {{90, 2}}});
}

CMeshBuilder BuildTriAxleGear()
{
    CMeshBuilder part;
    const double z = 0.046875;
    // The toothed rim, the web with its eight holes a hair thinner so that
    // the two overlap without a seam, and the hub.
    ToothedWheel(part, 57, 0.765625, 1.475 - 0.765625, -z, z, 0.6);
    EightHoleWeb(part, 0.15, 0.62, -z + 0.0005, z - 0.0005);
    Sleeve(part, 0.2, -0.115234375, 0.115234375, 32);
    return Posed(part, {{0, 0, 0}, {{-15, 2}}});
}

CMeshBuilder BuildTriAxleContrate()
{
    CMeshBuilder part;
    const double t = 0.078125, radius = 0.75, face = 0.1875, height = 0.09375;
    const double root = -t / 2 - (face - height), c = 0.01;
    // The rim and the skirt under the teeth, a toothed ring's depth inside
    // the rim; its foot a hair short of the teeth's roots, which stand on it.
    part.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                        {{0.64, -t / 2, false},
                                         {radius - t, -t / 2, false},
                                         {radius - t, root + 0.004, false},
                                         {radius, root + 0.004, false},
                                         {radius, t / 2 - c, false},
                                         {radius - c, t / 2, false},
                                         {0.64, t / 2, false},
                                         {0.64, -t / 2, false}}),
               208);
    EightHoleWeb(part, 0.15, 0.655, -t / 2 + 0.0005, t / 2 - 0.0005);
    // The hub, its ends chamfered.
    const double hub = 0.2, z0 = -0.189453125, z1 = 0.099609375;
    part.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                        {{kBore, z0, false},
                                         {hub - c, z0, false},
                                         {hub, z0 + c, false},
                                         {hub, z1 - c, false},
                                         {hub - c, z1, false},
                                         {kBore, z1, false},
                                         {kBore, z0, false}}),
               48);
    // Fifty-two teeth standing on the -z side like a rack's bent round:
    // flat crests, straight flanks a little rounded at the crest, the
    // spaces between them level with the skirt's foot.
    CrownTeethRing(part, SpurOutline(52, height, 0, 3, 0.62, 0.3), radius - t, radius, root, root + 0.02, -1);
    return Posed(part, {{0, 0, -0.0390625}, {{180, 2}, {90, 0}}});
}
