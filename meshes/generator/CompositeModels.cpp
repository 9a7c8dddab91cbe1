#include "CompositeModels.h"

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{

// A point of a mid-surface profile in a lathe's (radius, height) plane, with
// the unit tangent in the direction of increasing arc length. The outward
// normal is the tangent turned a quarter turn clockwise: (tz, -tr).
struct SProfileAt
{
    double r, z, tr, tz;
};

// A smooth piece of the profile, sampled in `steps` rows.
struct SSection
{
    double length;
    int steps;
    std::function<SProfileAt(double)> at; // at arc length 0..length
};

// A hole through the shell: its centre on the mid-surface at arc length
// `along` and angle `angle` (radians) about the axis, its axis along the
// surface normal; a slot `slot` long between its end centres runs along the
// profile.
struct SShellHole
{
    double along;
    double angle;
    double radius;
    double slot;
};

// A shell of revolution about z, `thickness` thick round a mid-surface profile
// made of smooth sections, with holes cut through it: rows along the profile,
// `columns` steps round the axis. Each hole replaces a block of grid cells
// by a ring of quads from the block's border in to the hole's edge, on both
// faces, and its wall; the profile's two ends are closed by walls.
class CHoledShell
{
public:
    CHoledShell(std::vector<SSection> sections, double thickness, int columns)
        : m_sections(std::move(sections)), m_halfThickness(thickness / 2), m_columns(columns)
    {
        double start = 0;
        for (size_t s = 0; s < m_sections.size(); ++s)
        {
            const SSection& section = m_sections[s];
            for (int i = s == 0 ? 0 : 1; i <= section.steps; ++i)
            {
                const double local = section.length * i / section.steps;
                SRow row{start + local, int(s), section.at(local), {}, {}};
                row.after = Normal(row.point);
                row.before = row.after;
                // Where two sections meet at an angle the faces meet on the
                // mitre, each side keeping its own normal.
                if (i == section.steps && s + 1 < m_sections.size())
                    row.after = Normal(m_sections[s + 1].at(0));
                m_rows.push_back(row);
            }
            start += section.length;
        }
    }

    // The sections' arc lengths run on from each other.
    double SectionStart(size_t section) const
    {
        double start = 0;
        for (size_t s = 0; s < section; ++s)
            start += m_sections[s].length;
        return start;
    }

    void AddHole(const SShellHole& hole) { m_holes.push_back(hole); }

    CMeshBuilder Build() const
    {
        CMeshBuilder mesh;
        const int rows = int(m_rows.size());
        std::set<std::pair<int, int>> cut; // (row, column) of the cells under a hole
        for (const SShellHole& hole : m_holes)
            BuildHole(mesh, hole, cut);
        for (int k = 0; k + 1 < rows; ++k)
            for (int j = 0; j < m_columns; ++j)
            {
                if (cut.count({k, j}))
                    continue;
                for (int side : {1, -1})
                {
                    const int a0 = GridVertex(mesh, k, j, side), a1 = GridVertex(mesh, k, j + 1, side);
                    const int b0 = GridVertex(mesh, k + 1, j, side),
                              b1 = GridVertex(mesh, k + 1, j + 1, side);
                    const int na0 = FaceNormal(mesh, m_rows[size_t(k)].after, Angle(j), side);
                    const int na1 = FaceNormal(mesh, m_rows[size_t(k)].after, Angle(j + 1), side);
                    const int nb0 = FaceNormal(mesh, m_rows[size_t(k + 1)].before, Angle(j), side);
                    const int nb1 = FaceNormal(mesh, m_rows[size_t(k + 1)].before, Angle(j + 1), side);
                    mesh.Triangle(a0, na0, a1, na1, b1, nb1);
                    mesh.Triangle(a0, na0, b1, nb1, b0, nb0);
                }
            }
        // The end walls face back along the profile at its start, on at its end.
        for (const auto& [k, facing] : {std::pair{0, -1.0}, std::pair{rows - 1, 1.0}})
        {
            const SProfileAt& p = m_rows[size_t(k)].point;
            for (int j = 0; j < m_columns; ++j)
            {
                const int n0 = mesh.Normal(Rotated(facing * p.tr, facing * p.tz, Angle(j)));
                const int n1 = mesh.Normal(Rotated(facing * p.tr, facing * p.tz, Angle(j + 1)));
                const int a0 = GridVertex(mesh, k, j, 1), a1 = GridVertex(mesh, k, j + 1, 1);
                const int b0 = GridVertex(mesh, k, j, -1), b1 = GridVertex(mesh, k, j + 1, -1);
                mesh.Triangle(a0, n0, a1, n1, b1, n1);
                mesh.Triangle(a0, n0, b1, n1, b0, n0);
            }
        }
        return mesh;
    }

private:
    struct SRow
    {
        double along;
        int section;
        SProfileAt point;
        std::pair<double, double> before, after; // outward normals, (radial, axial)
    };

    static std::pair<double, double> Normal(const SProfileAt& p) { return {p.tz, -p.tr}; }

    static SVec Rotated(double radial, double axial, double angle)
    {
        return {radial * std::cos(angle), radial * std::sin(angle), axial};
    }

    double Angle(int j) const
    {
        const int wrapped = ((j % m_columns) + m_columns) % m_columns;
        return 2 * M_PI * wrapped / m_columns;
    }

    // The face on the outward side (+1) or the inner side (-1) of a mid-surface
    // point, offset along `offset` (a unit normal, or a mitre).
    SVec FacePoint(const SProfileAt& p, std::pair<double, double> offset, double angle, int side) const
    {
        const double r = p.r + side * m_halfThickness * offset.first;
        const double z = p.z + side * m_halfThickness * offset.second;
        return Rotated(r, z, angle);
    }

    int GridVertex(CMeshBuilder& mesh, int k, int j, int side) const
    {
        const SRow& row = m_rows[size_t(k)];
        std::pair<double, double> offset = row.after;
        if (row.before != row.after)
        {
            // The mitre m with m.before = m.after = 1.
            const double dot = row.before.first * row.after.first + row.before.second * row.after.second;
            offset = {(row.before.first + row.after.first) / (1 + dot),
                      (row.before.second + row.after.second) / (1 + dot)};
        }
        return mesh.Vertex(FacePoint(row.point, offset, Angle(j), side));
    }

    int FaceNormal(CMeshBuilder& mesh, std::pair<double, double> normal, double angle, int side) const
    {
        return mesh.Normal(Rotated(side * normal.first, side * normal.second, angle));
    }

    // The mid-surface point at an arc length inside one section.
    SProfileAt At(int section, double along) const
    {
        return m_sections[size_t(section)].at(along - SectionStart(size_t(section)));
    }

    // Where a ray from the hole's centre in the direction (du, dv) of the
    // surface's own coordinates (arc across, arc along) leaves the hole, and
    // the hole edge's outward normal there.
    static void EdgePoint(const SShellHole& hole, double du, double dv, double& u, double& v, double& nu,
                          double& nv)
    {
        const double h = hole.slot / 2;
        const double r = hole.radius;
        // On a straight side of the slot...
        if (du != 0)
        {
            const double lambda = r / std::fabs(du);
            if (std::fabs(lambda * dv) <= h)
            {
                u = lambda * du;
                v = lambda * dv;
                nu = du > 0 ? 1 : -1;
                nv = 0;
                return;
            }
        }
        // ... else on the round end about (0, +-h).
        const double c = dv >= 0 ? h : -h;
        const double b = dv * c;
        const double lambda = b + std::sqrt(b * b - c * c + r * r);
        u = lambda * du;
        v = lambda * dv;
        nu = u / r;
        nv = (v - c) / r;
    }

    void BuildHole(CMeshBuilder& mesh, const SShellHole& hole, std::set<std::pair<int, int>>& cut) const
    {
        const double margin = 0.015;
        const double reach = hole.slot / 2 + hole.radius + margin;
        const int rows = int(m_rows.size());
        int k0 = 0, k1 = rows - 1;
        for (int k = 0; k < rows; ++k)
        {
            if (m_rows[size_t(k)].along <= hole.along - reach)
                k0 = k;
            if (m_rows[size_t(rows - 1 - k)].along >= hole.along + reach)
                k1 = rows - 1 - k;
        }
        // The hole's edge is found on one section: the block must not reach
        // past it.
        const int section = m_rows[size_t(k0 + 1)].section;
        if (m_rows[size_t(k1)].section != section || m_rows[size_t(k0)].along < SectionStart(size_t(section)))
            throw std::runtime_error("a hole of the shell runs off its section of the profile");
        double narrowest = m_rows[size_t(k0)].point.r;
        for (int k = k0; k <= k1; ++k)
            narrowest = std::min(narrowest, m_rows[size_t(k)].point.r);
        const double step = 2 * M_PI / m_columns;
        const int first = int(std::floor((hole.angle - (hole.radius + margin) / narrowest) / step));
        const int last = int(std::ceil((hole.angle + (hole.radius + margin) / narrowest) / step));
        for (int k = k0; k < k1; ++k)
            for (int j = first; j < last; ++j)
                if (!cut.insert({k, ((j % m_columns) + m_columns) % m_columns}).second)
                    throw std::runtime_error("two holes of the shell overlap");

        // The block's border, once round.
        std::vector<std::pair<int, int>> border;
        for (int j = first; j < last; ++j)
            border.push_back({k0, j});
        for (int k = k0; k < k1; ++k)
            border.push_back({k, last});
        for (int j = last; j > first; --j)
            border.push_back({k1, j});
        for (int k = k1; k > k0; --k)
            border.push_back({k, first});

        // The hole's edge, one point in the direction of each border point.
        struct SEdge
        {
            SProfileAt p;
            double angle;
            SVec wallNormal;
        };
        std::vector<SEdge> edge;
        for (const auto& [k, j] : border)
        {
            const SRow& row = m_rows[size_t(k)];
            double turn = Angle(j) - hole.angle;
            turn = std::remainder(turn, 2 * M_PI);
            const double du = row.point.r * turn, dv = row.along - hole.along;
            const double length = std::hypot(du, dv);
            double u, v, nu, nv;
            EdgePoint(hole, du / length, dv / length, u, v, nu, nv);
            const SProfileAt p = At(section, hole.along + v);
            const double angle = hole.angle + u / p.r;
            // The wall faces the hole's axis: against the edge's outward normal.
            const SVec across{-std::sin(angle), std::cos(angle), 0};
            const SVec along = Rotated(p.tr, p.tz, angle);
            edge.push_back({p, angle, -1.0 * (nu * across + nv * along)});
        }

        // The block's cells see the row below them by its normal after it and
        // the row above by its normal before.
        auto borderNormal = [&](int k)
        { return k == k1 ? m_rows[size_t(k)].before : m_rows[size_t(k)].after; };
        const size_t n = border.size();
        for (int side : {1, -1})
            for (size_t i = 0; i < n; ++i)
            {
                const size_t next = (i + 1) % n;
                const int b0 = GridVertex(mesh, border[i].first, border[i].second, side);
                const int b1 = GridVertex(mesh, border[next].first, border[next].second, side);
                const int nb0 =
                    FaceNormal(mesh, borderNormal(border[i].first), Angle(border[i].second), side);
                const int nb1 =
                    FaceNormal(mesh, borderNormal(border[next].first), Angle(border[next].second), side);
                const int e0 = mesh.Vertex(FacePoint(edge[i].p, Normal(edge[i].p), edge[i].angle, side));
                const int e1 =
                    mesh.Vertex(FacePoint(edge[next].p, Normal(edge[next].p), edge[next].angle, side));
                const int ne0 = FaceNormal(mesh, Normal(edge[i].p), edge[i].angle, side);
                const int ne1 = FaceNormal(mesh, Normal(edge[next].p), edge[next].angle, side);
                mesh.Triangle(e0, ne0, e1, ne1, b1, nb1);
                mesh.Triangle(e0, ne0, b1, nb1, b0, nb0);
                if (side == 1)
                {
                    // The wall, from this face to the other.
                    const int f0 = mesh.Vertex(FacePoint(edge[i].p, Normal(edge[i].p), edge[i].angle, -1));
                    const int f1 =
                        mesh.Vertex(FacePoint(edge[next].p, Normal(edge[next].p), edge[next].angle, -1));
                    const int w0 = mesh.Normal(edge[i].wallNormal), w1 = mesh.Normal(edge[next].wallNormal);
                    mesh.Triangle(e0, w0, e1, w1, f1, w1);
                    mesh.Triangle(e0, w0, f1, w1, f0, w0);
                }
            }
    }

    std::vector<SSection> m_sections;
    double m_halfThickness;
    int m_columns;
    std::vector<SRow> m_rows;
    std::vector<SShellHole> m_holes;
};

} // namespace

CMeshBuilder BuildBoilerEnd()
{
    const double t = 0.022;
    const double bore = 0.086; // the standard hole at the centre
    // The dished face's tilt, as its hole-carrying segments are placed.
    const double slope = 0.11344640137963143;
    const double outer = 1.046875; // the flange's outer radius
    const double middle = outer - t / 2;
    const double top = 0.5515 + 0.125; // the flange's top in the body's frame
    const double knuckle = 0.125;      // of the mid-surface

    // The segments' mid-plane: their frames stand at
    // z = -(0.25 / cos a - (t/2) sin a) sin a below the body's origin, tilted
    // by a, so the cone leaves the flat centre at this radius.
    const double segmentStart = 0.25 / std::cos(slope) - (t / 2) * std::sin(slope);
    const double flatRadius = segmentStart * std::cos(slope);
    // The knuckle's centre: tangent to the cylinder and to the cone.
    const double cx = middle - knuckle;
    const double coneLength = (cx - flatRadius + knuckle * std::sin(slope)) / std::cos(slope);
    const double cz = coneLength * std::sin(slope) + knuckle * std::cos(slope);
    const double knuckleTurn = M_PI / 2 - slope;

    const std::vector<SSection> sections = {
        // The flat centre, out from the bore.
        {flatRadius - bore, 3,
         [=](double s) {
             return SProfileAt{bore + s, 0, 1, 0};
         }},
        // The cone.
        {coneLength, 18,
         [=](double s)
         {
             return SProfileAt{flatRadius + s * std::cos(slope), s * std::sin(slope), std::cos(slope),
                               std::sin(slope)};
         }},
        // The knuckle, from the cone round to the cylinder.
        {knuckle * knuckleTurn, 8,
         [=](double s)
         {
             const double a = -knuckleTurn + s / knuckle;
             return SProfileAt{cx + knuckle * std::cos(a), cz + knuckle * std::sin(a), -std::sin(a),
                               std::cos(a)};
         }},
        // The cylinder up to the flange's top.
        {top - cz, 14,
         [=](double s) {
             return SProfileAt{middle, cz + s, 0, 1};
         }},
    };
    CHoledShell shell(sections, t, 96);

    // Every fourth of the sixteen segments carries a hole on its mid-plane:
    // radial slots on the half turns, round holes on the quarter turns between.
    const double coneStart = shell.SectionStart(1);
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        const bool slotted = quarter % 2 == 0;
        const double x = slotted ? 0.583125 : 0.505; // along the segment
        shell.AddHole({coneStart + x - segmentStart, quarter * M_PI / 2, bore, slotted ? 0.15625 : 0});
    }
    // The flange's four holes, a quarter of the ring apart from the one on
    // +y, 0.3425 up the strip whose lower edge is the underside.
    const double flangeHole = 0.3425196850393701 - t / 2 + 0.125;
    for (int quarter = 0; quarter < 4; ++quarter)
        shell.AddHole({shell.SectionStart(3) + flangeHole - cz, quarter * M_PI / 2, bore, 0});
    return shell.Build();
}

CMeshBuilder BuildBell()
{
    const double t = 0.01968503937007874;
    const double bore = 0.09;
    // The bowl's sphere: its slope at the holes on the dome is their tilt.
    const double tilt = 8.0713 * M_PI / 180;
    const double domeHole = 0.5, domeHoleZ = 0.03307086614173228;
    const double sphere = domeHole / std::sin(tilt);
    const double centreZ = domeHoleZ + sphere * std::cos(tilt);
    const double rim = 1.0393700787401574, rimHoleZ = 0.49606299212598426, top = 0.64;
    const double knuckle = 0.2;
    // The knuckle's centre: inside the sphere and tangent to the rim.
    const double kx = rim - knuckle;
    const double kz = centreZ - std::sqrt((sphere - knuckle) * (sphere - knuckle) - kx * kx);
    const double start = std::asin(bore / sphere), meet = std::atan2(kx, centreZ - kz);
    const std::vector<SSection> sections = {
        {sphere * (meet - start), 10,
         [=](double s)
         {
             const double a = start + s / sphere;
             return SProfileAt{sphere * std::sin(a), centreZ - sphere * std::cos(a), std::cos(a),
                               std::sin(a)};
         }},
        {knuckle * (M_PI / 2 - meet), 5,
         [=](double s)
         {
             const double a = meet - M_PI / 2 + s / knuckle;
             return SProfileAt{kx + knuckle * std::cos(a), kz + knuckle * std::sin(a), -std::sin(a),
                               std::cos(a)};
         }},
        {top - kz, 8,
         [=](double s) {
             return SProfileAt{rim, kz + s, 0, 1};
         }},
    };
    CHoledShell shell(sections, t, 64);
    const double domeAlong = sphere * (std::asin(domeHole / sphere) - start);
    const double rimAlong = shell.SectionStart(2) + rimHoleZ - kz;
    for (double angle : {M_PI / 2, 3 * M_PI / 2})
    {
        shell.AddHole({domeAlong, angle, 0.086, 0});
        shell.AddHole({rimAlong, angle, 0.086, 0});
    }
    return shell.Build();
}
