/*
 * Turns rings, lathe profiles, boxes and pierced plates into one indexed triangle mesh. The shape
 * routines work out points and unit normals, pass them through Vertex and Normal to get indices,
 * and hand those to Triangle, which appends the corners. Surfaces join where two routines arrive
 * at bit-identical coordinates, so shared points must come from the same expressions with the same
 * inputs. Indices must exist before Triangle is called, because it reads both tables. CheckClosed
 * makes sense once the last surface is in, as a part-built mesh has open edges.
 */
#include "MeshBuilder.h"

#include <cmath>
#include <stdexcept>

SVec operator+(SVec a, SVec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

SVec operator-(SVec a, SVec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

SVec operator*(double s, SVec a)
{
    return {s * a.x, s * a.y, s * a.z};
}

double Dot(SVec a, SVec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed: x cross y gives z, so a triangle listed anticlockwise has its face normal towards
// the viewer.
SVec Cross(SVec a, SVec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

SVec Normalised(SVec a)
{
    const double length = std::sqrt(Dot(a, a));
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(length > 0))
        throw std::runtime_error("zero-length normal");
    return (1 / length) * a;
}

int CMeshBuilder::Vertex(SVec p)
{
    // -0.0 and 0.0 are one point.
    const auto key = std::make_tuple(p.x + 0.0, p.y + 0.0, p.z + 0.0);
    const auto found = m_vertexIndex.find(key);
    if (found != m_vertexIndex.end())
        return found->second;
    // The list only grows, so an index once handed out stays valid.
    m_vertices.push_back(p);
    return m_vertexIndex[key] = int(m_vertices.size() - 1);
}

int CMeshBuilder::Normal(SVec n)
{
    // Keyed as the table stores it, in single precision.
    n = Normalised(n);
    // Directions that differ only beyond float precision get one index, and the first to arrive
    // supplies the stored double value.
    const auto key = std::make_tuple(float(n.x) + 0.0f, float(n.y) + 0.0f, float(n.z) + 0.0f);
    const auto found = m_normalIndex.find(key);
    if (found != m_normalIndex.end())
        return found->second;
    m_normals.push_back(n);
    return m_normalIndex[key] = int(m_normals.size() - 1);
}

void CMeshBuilder::Triangle(int v0, int n0, int v1, int n1, int v2, int n2)
{
    // The length of this cross product is twice the triangle's area, so it is zero when two
    // corners coincide or all three lie on a line.
    const SVec face = Cross(m_vertices[size_t(v1)] - m_vertices[size_t(v0)],
                            m_vertices[size_t(v2)] - m_vertices[size_t(v0)]);
    const SVec corners = m_normals[size_t(n0)] + m_normals[size_t(n1)] + m_normals[size_t(n2)];
    const double faceLength = std::sqrt(Dot(face, face));
    // The mean cosine between the face and its three unit normals, from -1 to 1. A zero-area face
    // counts as 0 and so falls under the limit below, which refuses angles within about 3 degrees
    // of a right angle.
    const double agreement = faceLength > 0 ? Dot(face, corners) / faceLength / 3 : 0;
    if (std::fabs(agreement) < 0.05)
        throw std::runtime_error("triangle " + std::to_string(TriangleCount()) +
                                 ": its face and normals do not agree");
    // Exchanging two corners reverses the winding, and each normal must move with its vertex. With
    // normals +z, the corners (0,0,0), (0,1,0), (1,0,0) give a face along -z and an agreement of
    // -1, so the last two change places.
    if (agreement < 0)
    {
        std::swap(v1, v2);
        std::swap(n1, n2);
    }
    m_corners.insert(m_corners.end(), {v0, n0, v1, n1, v2, n2});
}

SVec CMeshBuilder::RingPoint(const SRing& ring, int j, int n)
{
    if (ring.radius == 0)
        return ring.centre;
    // The remainder makes step n the same angle as step 0. The sine of a computed full turn is not
    // exactly 0, so without it the seam would get a second set of vertices and stay open.
    const double angle = 2 * M_PI * (j % n) / n;
    return ring.centre + ring.radius * (std::cos(angle) * ring.u + std::sin(angle) * ring.v);
}

// No caps are added at the ends. The surface closes by itself if the first and last rings have
// radius 0 or coincide; otherwise the caller must fill the ends, as the nut does with its flat
// faces.
void CMeshBuilder::Sweep(const std::vector<SRing>& rings, int n)
{
    auto normalAt = [n](const SRing& ring, int j, bool out)
    {
        const double angle = 2 * M_PI * (j % n) / n;
        const SVec radial = std::cos(angle) * ring.u + std::sin(angle) * ring.v;
        return out ? ring.normalOutRadial * radial + ring.normalOutAxial * ring.axis
                   : ring.normalInRadial * radial + ring.normalInAxial * ring.axis;
    };
    // Adding to i rather than subtracting from size() keeps an empty list from wrapping round;
    // fewer than two rings give no triangles.
    for (size_t i = 0; i + 1 < rings.size(); ++i)
    {
        const SRing& a = rings[i];
        const SRing& b = rings[i + 1];
        for (int j = 0; j < n; ++j)
        {
            const int a0 = Vertex(RingPoint(a, j, n)), a1 = Vertex(RingPoint(a, j + 1, n));
            const int b0 = Vertex(RingPoint(b, j, n)), b1 = Vertex(RingPoint(b, j + 1, n));
            // The stretch between two rings leaves a and arrives at b, hence the out normal of a
            // and the in normal of b. Where a ring's two normals differ, its vertices are shared
            // but the edge is shaded sharp.
            const int na0 = Normal(normalAt(a, j, true)), na1 = Normal(normalAt(a, j + 1, true));
            const int nb0 = Normal(normalAt(b, j, false)), nb1 = Normal(normalAt(b, j + 1, false));
            // At a point ring both steps give the same vertex, so one half of the quad would have
            // no area and Triangle would throw. Two point rings in a row still end that way.
            if (a.radius == 0)
                Triangle(a0, na0, b0, nb0, b1, nb1);
            else if (b.radius == 0)
                Triangle(a0, na0, a1, na1, b0, nb0);
            else
            {
                Triangle(a0, na0, a1, na1, b1, nb1);
                Triangle(a0, na0, b1, nb1, b0, nb0);
            }
        }
    }
}

std::vector<SRing> CMeshBuilder::LatheRings(SVec origin, SVec axis, SVec u, SVec v,
                                            const std::vector<SProfilePoint>& profile)
{
    // The outward normal of segment k, as (radial, axial).
    std::vector<std::pair<double, double>> segments;
    // Each ring below reads a neighbouring segment, so a profile needs at least two points.
    for (size_t k = 0; k + 1 < profile.size(); ++k)
    {
        const double dr = profile[k + 1].radius - profile[k].radius;
        const double dh = profile[k + 1].height - profile[k].height;
        const double length = std::hypot(dr, dh);
        if (!(length > 0))
            throw std::runtime_error("a lathe profile repeats a point");
        // The segment's direction turned by a right angle and scaled to length 1. From (0, 0) to
        // (0.07, 0) the result is (0, -1), a flat end facing against the axis; a segment running
        // down at constant radius gives (-1, 0), a bore facing inwards.
        segments.emplace_back(dh / length, -dr / length);
    }
    std::vector<SRing> rings;
    for (size_t k = 0; k < profile.size(); ++k)
    {
        // The end points have a segment on one side only and use it for both.
        const auto& before = k > 0 ? segments[k - 1] : segments[k];
        const auto& after = k < segments.size() ? segments[k] : segments[k - 1];
        SRing ring{origin + profile[k].height * axis,
                   u,
                   v,
                   axis,
                   profile[k].radius,
                   before.first,
                   before.second,
                   after.first,
                   after.second};
        // A point on the axis has one normal: the axis, whichever way the
        // surface leaves it.
        if (profile[k].smooth || profile[k].radius == 0)
        {
            // The radial part must be 0 on the axis, or the normal would turn with the angle and
            // one point would get many. The averages are shorter than 1 where the segments bend;
            // Normal restores the length when Sweep uses them.
            const double r = profile[k].radius == 0 ? 0 : (before.first + after.first) / 2;
            const double a = profile[k].radius == 0 ? (k == 0 ? after.second : before.second)
                                                    : (before.second + after.second) / 2;
            ring.normalInRadial = ring.normalOutRadial = r;
            ring.normalInAxial = ring.normalOutAxial = a;
        }
        rings.push_back(ring);
    }
    return rings;
}

std::string CMeshBuilder::CheckClosed() const
{
    // Counts directed edges by vertex index, so it relies on coincident points having been merged
    // by Vertex.
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t < m_corners.size(); t += 6)
        for (int c = 0; c < 3; ++c)
        {
            const int from = m_corners[t + size_t(c) * 2];
            const int to = m_corners[t + size_t((c + 1) % 3) * 2];
            if (from == to)
                return "triangle " + std::to_string(t / 6) + " is degenerate";
            ++edges[{from, to}];
        }
    for (const auto& [edge, count] : edges)
    {
        const auto reverse = edges.find({edge.second, edge.first});
        // Two solids touching along a whole edge also fail here, since their merged vertices make
        // that edge count twice each way.
        if (count != 1 || reverse == edges.end() || reverse->second != 1)
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) +
                   " is not met once each way";
    }
    return {};
}

void Box(CMeshBuilder& mesh, SVec lo, SVec hi)
{
    // The bits of i choose hi over lo: 1 for x, 2 for y, 4 for z. Corner 5 is (hi.x, lo.y, hi.z).
    auto corner = [&](int i) {
        return mesh.Vertex({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    };
    struct SFace
    {
        int a, b, c, d;
        SVec normal;
    };
    // Each face lists its corners in order round the perimeter, so a-c is a diagonal. The
    // direction round varies, and Triangle settles it from the normal; as the normals are fixed,
    // lo must lie below hi on each axis.
    const SFace faces[] = {{0, 2, 6, 4, {-1, 0, 0}}, {1, 3, 7, 5, {1, 0, 0}},  {0, 1, 5, 4, {0, -1, 0}},
                           {2, 3, 7, 6, {0, 1, 0}},  {0, 1, 3, 2, {0, 0, -1}}, {4, 5, 7, 6, {0, 0, 1}}};
    for (const SFace& f : faces)
    {
        const int n = mesh.Normal(f.normal);
        mesh.Triangle(corner(f.a), n, corner(f.b), n, corner(f.c), n);
        mesh.Triangle(corner(f.a), n, corner(f.c), n, corner(f.d), n);
    }
}

// ---- a flat ring with round holes through it ----

void PiercedRing(CMeshBuilder& mesh, SVec origin, SVec axis, SVec u, SVec v, double inner, double outer,
                 double h0, double h1, int sectors, double phase, const std::vector<SRingHole>& holes,
                 int arcSteps, int edgeSteps)
{
    if (!(inner > 0 && outer > inner && h1 > h0 && sectors > 0 && arcSteps > 0 && edgeSteps > 0))
        throw std::runtime_error("a pierced ring needs a bore, a width, a height and steps");
    const double step = 2 * M_PI / sectors;
    // Sector k's first side; the last sector's second side is the first's,
    // so that neighbours meet at exactly the same points.
    auto side = [&](int k) { return phase + step * (k % sectors); };
    auto at = [&](double r, double a, double h)
    { return origin + (r * std::cos(a)) * u + (r * std::sin(a)) * v + h * axis; };
    // The ends return side() itself, so they equal the radial sides' points exactly. With 6
    // sectors and phase 0, the last arc ends at angle 0, not at a rounded full turn.
    auto arc = [&](int k, int j) {
        return j == 0 ? side(k) : j == arcSteps ? side(k + 1) : side(k) + step * j / arcSteps;
    };
    // Exactly the outer radius at the last step, where the outer arc begins.
    auto across = [&](int i) { return i == edgeSteps ? outer : inner + (outer - inner) * i / edgeSteps; };

    const int up = mesh.Normal(axis), down = mesh.Normal(-1.0 * axis);
    for (int k = 0; k < sectors; ++k)
    {
        // The sector's edge as radius and angle, anticlockwise seen from
        // +axis: out along its first side, round the outer arc, in along
        // its second side, back round the inner arc.
        std::vector<std::pair<double, double>> edge;
        // Each of the four runs stops short of its last point, which the next run starts with, so
        // no point repeats. With edgeSteps 2 and arcSteps 4 the edge has 12 points.
        for (int i = 0; i < edgeSteps; ++i)
            edge.push_back({across(i), side(k)});
        for (int j = 0; j < arcSteps; ++j)
            edge.push_back({outer, arc(k, j)});
        for (int i = edgeSteps; i > 0; --i)
            edge.push_back({across(i), side(k + 1)});
        for (int j = arcSteps; j > 0; --j)
            edge.push_back({inner, arc(k, j)});

        const SRingHole* hole = nullptr;
        for (const SRingHole& h : holes)
        {
            // The hole's signed offset from the sector's middle, brought within half a turn so
            // that its angle may be given in any turn. With 6 sectors and phase 0, a hole at 350
            // degrees lies 20 from the middle of the last sector (330) and 40 from that of the
            // first (30).
            const double into = std::remainder(h.angle - side(k) - step / 2, 2 * M_PI);
            if (std::fabs(into) < step / 2)
                hole = &h;
        }
        const size_t n = edge.size();
        std::vector<int> lowWall;
        // The low face goes first because the high pass joins its wall points to those kept in
        // lowWall.
        for (int face = 0; face < 2; ++face)
        {
            const double h = face ? h1 : h0;
            const int normal = face ? up : down;
            std::vector<int> rim;
            for (const auto& [r, a] : edge)
                rim.push_back(mesh.Vertex(at(r, a, h)));
            if (!hole)
            {
                const int middle = mesh.Vertex(at((inner + outer) / 2, side(k) + step / 2, h));
                for (size_t i = 0; i < n; ++i)
                    mesh.Triangle(rim[i], normal, rim[(i + 1) % n], normal, middle, normal);
                continue;
            }
            // The hole's wall points face the edge's points, seen from its centre.
            const SVec centre = at(hole->distance, hole->angle, h);
            std::vector<int> wall;
            for (const auto& [r, a] : edge)
            {
                const SVec d = at(r, a, h) - centre;
                const double x = Dot(d, u), y = Dot(d, v);
                const double l = std::hypot(x, y);
                // Moves the edge point along its line to the centre until it lies on the hole's
                // circle: an offset of (0.3, 0.4) with radius 0.1 becomes (0.06, 0.08). This needs
                // u and v to be perpendicular unit vectors.
                wall.push_back(mesh.Vertex(centre + (hole->radius * x / l) * u + (hole->radius * y / l) * v));
            }
            for (size_t i = 0; i < n; ++i)
            {
                const size_t j = (i + 1) % n;
                mesh.Triangle(rim[i], normal, rim[j], normal, wall[j], normal);
                mesh.Triangle(rim[i], normal, wall[j], normal, wall[i], normal);
            }
            if (face == 0)
            {
                lowWall = wall;
                continue;
            }
            // The hole's wall, its normals towards the hole's axis.
            for (size_t i = 0; i < n; ++i)
            {
                const size_t j = (i + 1) % n;
                const SVec bi = mesh.Vertices()[size_t(lowWall[i])], bj = mesh.Vertices()[size_t(lowWall[j])];
                const SVec low = at(hole->distance, hole->angle, h0);
                // Both points lie at h0, so the normal has no axial part and serves the upper
                // corner at the same step too.
                const int ni = mesh.Normal(low - bi), nj = mesh.Normal(low - bj);
                mesh.Triangle(wall[i], ni, wall[j], nj, lowWall[j], nj);
                mesh.Triangle(wall[i], ni, lowWall[j], nj, lowWall[i], ni);
            }
        }
    }
    // The bore's and the rim's walls through the arcs' points.
    for (int k = 0; k < sectors; ++k)
        for (int j = 0; j < arcSteps; ++j)
            for (const double r : {inner, outer})
            {
                const double a0 = arc(k, j), a1 = arc(k, j + 1);
                // The bore faces the axis and the outer wall faces away from it. The comparison is
                // exact because r is a copy of inner or outer.
                const double s = r == inner ? -1.0 : 1.0;
                const int n0 = mesh.Normal(s * (std::cos(a0) * u + std::sin(a0) * v));
                const int n1 = mesh.Normal(s * (std::cos(a1) * u + std::sin(a1) * v));
                // These are the points the flat faces already made, so Vertex returns their
                // indices and the walls close onto both faces. The radial sides get no wall, being
                // inside the solid.
                const int p0 = mesh.Vertex(at(r, a0, h0)), p1 = mesh.Vertex(at(r, a1, h0));
                const int q0 = mesh.Vertex(at(r, a0, h1)), q1 = mesh.Vertex(at(r, a1, h1));
                mesh.Triangle(p0, n0, p1, n1, q1, n1);
                mesh.Triangle(p0, n0, q1, n1, q0, n0);
            }
}
