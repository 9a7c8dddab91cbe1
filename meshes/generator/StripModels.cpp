#include "StripModels.h"

#include <cmath>

namespace
{

constexpr double kDegrees = M_PI / 180;

struct SCentre
{
    double x, y;   // on the strip's centre line
    double nx, ny; // its left-hand normal
};

// The strip's centre line: a straight run, a quarter turn clockwise, a
// quarter turn back and a straight run, steps enough for the smooth sides.
std::vector<SCentre> SCentreLine()
{
    std::vector<SCentre> line;
    const int run1 = 12, turn = 20, run2 = 24;
    for (int k = 0; k < run1; ++k)
        line.push_back({0.5 * k / run1, 0, 0, 1});
    for (int k = 0; k < turn; ++k)
    {
        const double a = (90 - 90.0 * k / turn) * kDegrees; // round (0.5, -0.5)
        line.push_back({0.5 + 0.5 * std::cos(a), -0.5 + 0.5 * std::sin(a), std::cos(a), std::sin(a)});
    }
    for (int k = 0; k < turn; ++k)
    {
        const double a = (180 + 90.0 * k / turn) * kDegrees; // round (1.5, -0.5)
        line.push_back({1.5 + 0.5 * std::cos(a), -0.5 + 0.5 * std::sin(a), -std::cos(a), -std::sin(a)});
    }
    for (int k = 0; k <= run2; ++k)
        line.push_back({1.5 + 1.0 * k / run2, -1, 0, 1});
    return line;
}

// An annular sector from radius r0 to r1, heights z0 to z1, angles a0 to a1
// (degrees from +x), in n steps: flat top, bottom and ends, smooth round
// sides.
void AddSectorBox(CMeshBuilder& mesh, double r0, double r1, double z0, double z1, double a0, double a1, int n)
{
    auto angle = [&](int j) { return (a0 + (a1 - a0) * j / n) * kDegrees; };
    auto at = [&](double r, int j, double z) {
        return SVec{r * std::cos(angle(j)), r * std::sin(angle(j)), z};
    };
    const int up = mesh.Normal({0, 0, 1});
    const int down = mesh.Normal({0, 0, -1});
    for (int j = 0; j < n; ++j)
    {
        for (const auto& [z, normal] : {std::pair{z1, up}, std::pair{z0, down}})
        {
            const int a = mesh.Vertex(at(r0, j, z)), b = mesh.Vertex(at(r1, j, z));
            const int c = mesh.Vertex(at(r1, j + 1, z)), d = mesh.Vertex(at(r0, j + 1, z));
            mesh.Triangle(a, normal, b, normal, c, normal);
            mesh.Triangle(a, normal, c, normal, d, normal);
        }
        for (const auto& [r, sign] : {std::pair{r1, 1.0}, std::pair{r0, -1.0}})
        {
            const int n0 = mesh.Normal({sign * std::cos(angle(j)), sign * std::sin(angle(j)), 0});
            const int n1 = mesh.Normal({sign * std::cos(angle(j + 1)), sign * std::sin(angle(j + 1)), 0});
            const int a = mesh.Vertex(at(r, j, z0)), b = mesh.Vertex(at(r, j + 1, z0));
            const int c = mesh.Vertex(at(r, j + 1, z1)), d = mesh.Vertex(at(r, j, z1));
            mesh.Triangle(a, n0, b, n1, c, n1);
            mesh.Triangle(a, n0, c, n1, d, n0);
        }
    }
    for (const auto& [j, sign] : {std::pair{0, -1.0}, std::pair{n, 1.0}})
    {
        const int normal = mesh.Normal({-sign * std::sin(angle(j)), sign * std::cos(angle(j)), 0});
        const int a = mesh.Vertex(at(r0, j, z0)), b = mesh.Vertex(at(r1, j, z0));
        const int c = mesh.Vertex(at(r1, j, z1)), d = mesh.Vertex(at(r0, j, z1));
        mesh.Triangle(a, normal, b, normal, c, normal);
        mesh.Triangle(a, normal, c, normal, d, normal);
    }
}

} // namespace

CMeshBuilder BuildSShapedStrip(double thickness)
{
    const double half = 0.25;
    const int capSteps = 8;
    const std::vector<SCentre> line = SCentreLine();
    // The mesh's frame: the strip's (x, y) at (-y, x).
    auto point = [](double x, double y, double z) { return SVec{-y, x, z}; };
    auto normal = [](double nx, double ny) { return SVec{-ny, nx, 0}; };

    // Round the outline: the start cap from the left edge round -x to the
    // right edge, the right edge, the end cap round +x, the left edge back.
    struct SRim
    {
        double x, y, nx, ny;
    };
    std::vector<SRim> rim;
    const SCentre& first = line.front();
    const SCentre& last = line.back();
    // Each cap begins on its edge's own point, so that the two share it.
    rim.push_back({first.x + half * first.nx, first.y + half * first.ny, first.nx, first.ny});
    for (int j = 1; j < capSteps; ++j)
    {
        const double a = (90 + 180.0 * j / capSteps) * kDegrees;
        rim.push_back({first.x + half * std::cos(a), first.y + half * std::sin(a), std::cos(a), std::sin(a)});
    }
    for (size_t k = 0; k + 1 < line.size(); ++k)
        rim.push_back(
            {line[k].x - half * line[k].nx, line[k].y - half * line[k].ny, -line[k].nx, -line[k].ny});
    rim.push_back({last.x - half * last.nx, last.y - half * last.ny, -last.nx, -last.ny});
    for (int j = 1; j < capSteps; ++j)
    {
        const double a = (-90 + 180.0 * j / capSteps) * kDegrees;
        rim.push_back({last.x + half * std::cos(a), last.y + half * std::sin(a), std::cos(a), std::sin(a)});
    }
    for (size_t k = line.size() - 1; k > 0; --k)
        rim.push_back({line[k].x + half * line[k].nx, line[k].y + half * line[k].ny, line[k].nx, line[k].ny});

    CMeshBuilder mesh;
    // The faces: two strips along the centre line and a fan at each end.
    for (const auto& [faceZ, nz] : {std::pair{thickness, 1.0}, std::pair{0.0, -1.0}})
    {
        const int face = mesh.Normal({0, 0, nz});
        // A plain copy: a lambda may not capture a structured binding before C++20's later compilers.
        const double z = faceZ;
        auto vertex = [&](double x, double y) { return mesh.Vertex(point(x, y, z)); };
        for (size_t k = 0; k + 1 < line.size(); ++k)
        {
            const SCentre& a = line[k];
            const SCentre& b = line[k + 1];
            const int ca = vertex(a.x, a.y), cb = vertex(b.x, b.y);
            const int la = vertex(a.x + half * a.nx, a.y + half * a.ny);
            const int lb = vertex(b.x + half * b.nx, b.y + half * b.ny);
            const int ra = vertex(a.x - half * a.nx, a.y - half * a.ny);
            const int rb = vertex(b.x - half * b.nx, b.y - half * b.ny);
            mesh.Triangle(la, face, ca, face, cb, face);
            mesh.Triangle(la, face, cb, face, lb, face);
            mesh.Triangle(ca, face, ra, face, rb, face);
            mesh.Triangle(ca, face, rb, face, cb, face);
        }
        for (const auto& [centre, start] :
             {std::pair{first, size_t(0)}, std::pair{last, capSteps + line.size() - 1}})
        {
            const int c = vertex(centre.x, centre.y);
            for (int j = 0; j < capSteps; ++j)
            {
                const SRim& p = rim[start + size_t(j)];
                const SRim& q = rim[(start + size_t(j) + 1) % rim.size()];
                mesh.Triangle(c, face, vertex(p.x, p.y), face, vertex(q.x, q.y), face);
            }
        }
    }
    // The sides, smooth all round.
    for (size_t i = 0; i < rim.size(); ++i)
    {
        const SRim& p = rim[i];
        const SRim& q = rim[(i + 1) % rim.size()];
        const int np = mesh.Normal(normal(p.nx, p.ny)), nq = mesh.Normal(normal(q.nx, q.ny));
        const int p0 = mesh.Vertex(point(p.x, p.y, 0)), p1 = mesh.Vertex(point(p.x, p.y, thickness));
        const int q0 = mesh.Vertex(point(q.x, q.y, 0)), q1 = mesh.Vertex(point(q.x, q.y, thickness));
        mesh.Triangle(p0, np, q0, nq, q1, nq);
        mesh.Triangle(p0, np, q1, nq, p1, np);
    }
    return mesh;
}

CMeshBuilder BuildChannelSegment(double thickness)
{
    CMeshBuilder mesh;
    // The base under the four base holes (about 5.56 out), the wall whose two
    // holes stand a quarter inch up at about 5.33, and the lap beyond 90
    // degrees, one thickness up.
    AddSectorBox(mesh, 5.33, 5.85, 0, thickness, 90, 140, 160);
    AddSectorBox(mesh, 5.30, 5.35, 0, 0.5, 90, 140, 160);
    AddSectorBox(mesh, 5.40, 5.75, thickness, 2 * thickness, 82, 96, 31);
    return mesh;
}
