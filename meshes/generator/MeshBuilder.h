#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SVec
{
    double x, y, z;
};

SVec operator+(SVec a, SVec b);
SVec operator-(SVec a, SVec b);
SVec operator*(double s, SVec a);
double Dot(SVec a, SVec b);
SVec Cross(SVec a, SVec b);
SVec Normalised(SVec a);

// One ring of a swept surface: a circle of `radius` about `centre` in the
// plane of `u` and `v`, which runs along `axis`. A ring of radius 0 is a single
// point on the axis. Normals are given in the ring's own terms, radial and
// axial parts, for the surface before the ring and the surface after it; they
// are equal where the surface runs on smoothly.
struct SRing
{
    SVec centre;
    SVec u, v, axis;
    double radius;
    double normalInRadial, normalInAxial;
    double normalOutRadial, normalOutAxial;
};

// A profile point of a lathe: radius and height along the axis; smooth where
// the surface bends without an edge.
struct SProfilePoint
{
    double radius;
    double height;
    bool smooth;
};

// One group of an indexed triangle mesh under construction, in inches.
// Vertices and normals are shared by exact value, so that surfaces meeting at
// a ring share its vertices, and a smooth edge shares its normals too.
class CMeshBuilder
{
public:
    int Vertex(SVec p);
    int Normal(SVec n);
    // Winds the triangle so that its face agrees with its corner normals;
    // throws when it cannot tell (a sliver, or normals across the face).
    void Triangle(int v0, int n0, int v1, int n1, int v2, int n2);

    // The point of a ring at step j of n round it.
    static SVec RingPoint(const SRing& ring, int j, int n);
    // Joins consecutive rings with quads (triangles at a ring of radius 0),
    // n steps round.
    void Sweep(const std::vector<SRing>& rings, int n);
    // A lathe about the axis through origin, the angle measured from u toward
    // v. The profile runs with the solid on its left: the outward normal of a
    // segment (dr, dh) is (dh, -dr).
    static std::vector<SRing> LatheRings(SVec origin, SVec axis, SVec u, SVec v,
                                         const std::vector<SProfilePoint>& profile);

    const std::vector<SVec>& Vertices() const { return m_vertices; }
    const std::vector<SVec>& Normals() const { return m_normals; }
    // Six per triangle: vertex and normal index of each corner.
    const std::vector<int32_t>& Corners() const { return m_corners; }
    int TriangleCount() const { return int(m_corners.size() / 6); }

    // Every edge is met once in each direction: a closed, consistently wound
    // surface. Answers an empty string or what is wrong.
    std::string CheckClosed() const;

private:
    std::vector<SVec> m_vertices;
    std::vector<SVec> m_normals;
    std::vector<int32_t> m_corners;
    std::map<std::tuple<double, double, double>, int> m_vertexIndex;
    std::map<std::tuple<float, float, float>, int> m_normalIndex;
};

// A closed box from lo to hi, added to the mesh.
void Box(CMeshBuilder& mesh, SVec lo, SVec hi);

// ---- a flat ring with round holes through it ----

// A hole through a pierced ring, parallel to its axis: its centre's angle
// (radians, from u toward v) and distance from the axis, and its radius.
struct SRingHole
{
    double angle, distance, radius;
};

// A closed flat ring about `axis` through `origin`, between the radii inner
// (> 0) and outer and the heights h0 < h1 along the axis, in `sectors` equal
// sectors from angle `phase`; each hole is cut through the sector that holds
// its centre (one hole a sector, well inside it). Each sector's edge runs
// arcSteps along either arc and edgeSteps along either radial side; a hole's
// wall has as many steps as its sector's edge, and a sector without a hole
// is a fan about its middle.
void PiercedRing(CMeshBuilder& mesh, SVec origin, SVec axis, SVec u, SVec v, double inner, double outer,
                 double h0, double h1, int sectors, double phase, const std::vector<SRingHole>& holes,
                 int arcSteps, int edgeSteps);
