#include "ToothForms.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace
{

constexpr SVec kZ{0, 0, 1};
// Neighbouring faces closer than this share their normal along the edge
// between them: a bowed flank or a round wall shades smoothly and its
// outline is drawn only where the surface really turns.
constexpr double kCreaseDegrees = 32;

SVec At(const SPolar& p, double z)
{
    return {p.radius * std::cos(p.angle), p.radius * std::sin(p.angle), z};
}

SVec Radial(SVec p)
{
    return {p.x, p.y, 0};
}

// Joins the closed loops a and b, of equal length, with the quads a[k],
// a[k + 1], b[k + 1], b[k]; each quad faces the side `outside` gives at its
// middle.
void Loft(CMeshBuilder& mesh, const std::vector<SVec>& a, const std::vector<SVec>& b,
          const std::function<SVec(SVec)>& outside)
{
    const size_t n = a.size();
    if (b.size() != n || n < 3)
        throw std::runtime_error("a loft needs two loops of one length");
    std::vector<SVec> face(n);
    for (size_t k = 0; k < n; ++k)
    {
        const size_t next = (k + 1) % n;
        SVec normal = Normalised(Cross(b[next] - a[k], b[k] - a[next]));
        const SVec middle = 0.25 * (a[k] + a[next] + b[k] + b[next]);
        if (Dot(normal, outside(middle)) < 0)
            normal = -1.0 * normal;
        face[k] = normal;
    }
    // The normals either side of edge k: that of the quad ending there and
    // that of the quad starting there.
    const double smooth = std::cos(kCreaseDegrees * M_PI / 180);
    std::vector<int> ending(n), starting(n);
    for (size_t k = 0; k < n; ++k)
    {
        const SVec& before = face[(k + n - 1) % n];
        const SVec& after = face[k];
        if (Dot(before, after) > smooth)
            ending[k] = starting[k] = mesh.Normal(Normalised(before + after));
        else
        {
            ending[k] = mesh.Normal(before);
            starting[k] = mesh.Normal(after);
        }
    }
    for (size_t k = 0; k < n; ++k)
    {
        const size_t next = (k + 1) % n;
        const int a0 = mesh.Vertex(a[k]), a1 = mesh.Vertex(a[next]);
        const int b0 = mesh.Vertex(b[k]), b1 = mesh.Vertex(b[next]);
        mesh.Triangle(a0, starting[k], a1, ending[next], b1, ending[next]);
        mesh.Triangle(a0, starting[k], b1, ending[next], b0, starting[k]);
    }
}

// A flat face between an outer and an inner closed loop about the axis,
// both starting near angle 0 and running counter-clockwise: the two are
// zipped together by angle.
void Annulus(CMeshBuilder& mesh, const std::vector<SVec>& outer, const std::vector<SVec>& inner, SVec normal)
{
    auto angles = [](const std::vector<SVec>& loop)
    {
        std::vector<double> result;
        double last = -1e9;
        for (const SVec& p : loop)
        {
            double a = std::atan2(p.y, p.x);
            while (!result.empty() && a <= last)
                a += 2 * M_PI;
            result.push_back(last = a);
        }
        result.push_back(result.front() + 2 * M_PI);
        return result;
    };
    const std::vector<double> a = angles(outer), b = angles(inner);
    const size_t no = outer.size(), ni = inner.size();
    const int n = mesh.Normal(normal);
    size_t i = 0, j = 0;
    while (i < no || j < ni)
    {
        const bool advanceOuter = j == ni || (i < no && a[i + 1] < b[j + 1]);
        const int o0 = mesh.Vertex(outer[i % no]), i0 = mesh.Vertex(inner[j % ni]);
        if (advanceOuter)
        {
            mesh.Triangle(o0, n, mesh.Vertex(outer[(i + 1) % no]), n, i0, n);
            ++i;
        }
        else
        {
            mesh.Triangle(o0, n, mesh.Vertex(inner[(j + 1) % ni]), n, i0, n);
            ++j;
        }
    }
}

std::vector<SVec> Circle(double radius, int steps, double z)
{
    std::vector<SVec> loop;
    for (int j = 0; j < steps; ++j)
        loop.push_back(At({2 * M_PI * j / steps, radius}, z));
    return loop;
}

void CheckRising(const std::vector<SPolar>& outline)
{
    for (size_t k = 1; k < outline.size(); ++k)
        if (!(outline[k].angle > outline[k - 1].angle))
            throw std::runtime_error("a tooth outline turns back on itself");
    if (!(outline.back().angle < outline.front().angle + 2 * M_PI))
        throw std::runtime_error("a tooth outline runs over a turn");
}

} // namespace

std::vector<SPolar> SpurOutline(int teeth, double tip, double root, int flankSteps, double rootWidth,
                                double tipWidth)
{
    const double pitch = 2 * M_PI / teeth;
    const double wr = rootWidth / 2 * pitch, wt = tipWidth / 2 * pitch;
    // Half the tooth's width at s of the way from root to tip: it narrows
    // faster towards the tip, as an involute flank does.
    auto half = [&](double s) { return wr - (wr - wt) * std::pow(s, 1.6); };
    auto radius = [&](double s) { return root + (tip - root) * s; };
    std::vector<SPolar> outline;
    for (int k = 0; k < teeth; ++k)
    {
        const double c = k * pitch;
        outline.push_back({c, tip});
        outline.push_back({c + wt, tip});
        for (int i = 1; i < flankSteps; ++i)
        {
            const double s = 1 - double(i) / flankSteps;
            outline.push_back({c + half(s), radius(s)});
        }
        outline.push_back({c + wr, root});
        outline.push_back({c + pitch - wr, root});
        for (int i = flankSteps - 1; i >= 1; --i)
        {
            const double s = 1 - double(i) / flankSteps;
            outline.push_back({c + pitch - half(s), radius(s)});
        }
        outline.push_back({c + pitch - wt, tip});
    }
    CheckRising(outline);
    return outline;
}

std::vector<SPolar> SprocketOutline(int teeth, double tip, double root, double seatRadius, int seatSteps,
                                    int flankSteps)
{
    const double pitch = 2 * M_PI / teeth;
    // A tip land a tenth of the pitch either side of the tooth's centre;
    // the seat runs 70 degrees either side of its bottom.
    const double tipHalf = 0.1 * pitch, seatEnd = 70 * M_PI / 180;
    const double centre = root + seatRadius;
    // From the gap's middle (angle 0, the seat's bottom) to the next
    // tooth's centre, in the gap's own frame: x out along its middle.
    std::vector<SPolar> half;
    auto polar = [](double x, double y) { return SPolar{std::atan2(y, x), std::hypot(x, y)}; };
    for (int m = 0; m <= seatSteps; ++m)
    {
        const double phi = seatEnd * m / seatSteps;
        half.push_back(polar(centre - seatRadius * std::cos(phi), seatRadius * std::sin(phi)));
    }
    const double ex = centre - seatRadius * std::cos(seatEnd), ey = seatRadius * std::sin(seatEnd);
    const double ta = pitch / 2 - tipHalf;
    const double tx = tip * std::cos(ta), ty = tip * std::sin(ta);
    // The flank leaves the seat along its tangent and bows out to the tip.
    const double reach = 0.5 * std::hypot(tx - ex, ty - ey);
    const double cx = ex + reach * std::sin(seatEnd), cy = ey + reach * std::cos(seatEnd);
    for (int j = 1; j <= flankSteps; ++j)
    {
        const double t = double(j) / flankSteps, u = 1 - t;
        half.push_back(
            polar(u * u * ex + 2 * u * t * cx + t * t * tx, u * u * ey + 2 * u * t * cy + t * t * ty));
    }
    half.push_back({pitch / 2, tip});
    for (size_t m = 1; m < half.size(); ++m)
        if (!(half[m].angle > half[m - 1].angle) || half[m].angle > pitch / 2)
            throw std::runtime_error("a sprocket's seat is too wide for its pitch");
    std::vector<SPolar> outline;
    for (int k = 0; k < teeth; ++k)
    {
        const double gap = (k + 0.5) * pitch;
        for (size_t m = half.size() - 1; m >= 1; --m)
            outline.push_back({gap - half[m].angle, half[m].radius});
        for (size_t m = 0; m + 1 < half.size(); ++m)
            outline.push_back({gap + half[m].angle, half[m].radius});
    }
    CheckRising(outline);
    return outline;
}

void ToothedDisc(CMeshBuilder& mesh, const SToothedDisc& disc)
{
    const std::vector<SPolar>& outline = disc.outline;
    auto loop = [&](double z, bool clipped)
    {
        std::vector<SVec> points;
        for (const SPolar& p : outline)
            points.push_back(
                At({p.angle,
                    clipped && disc.chamferRadius > 0 ? std::min(p.radius, disc.chamferRadius) : p.radius},
                   z));
        return points;
    };
    const bool chamfered = disc.chamferRadius > 0;
    const double d = chamfered ? disc.chamferDepth : 0;
    std::vector<std::vector<SVec>> loops = {loop(disc.z0, true)};
    if (chamfered)
        loops.push_back(loop(disc.z0 + d, false));
    if (chamfered)
        loops.push_back(loop(disc.z1 - d, false));
    loops.push_back(loop(disc.z1, true));
    for (size_t i = 0; i + 1 < loops.size(); ++i)
    {
        // A chamfer faces out of its face as well as out of the wheel.
        const double lean = !chamfered ? 0 : i == 0 ? -0.5 : i + 2 == loops.size() ? 0.5 : 0;
        Loft(mesh, loops[i], loops[i + 1], [lean](SVec p) { return Radial(p) + lean * kZ; });
    }
    const std::vector<SVec> low = Circle(disc.inner, disc.innerSteps, disc.z0),
                            high = Circle(disc.inner, disc.innerSteps, disc.z1);
    Annulus(mesh, loops.front(), low, -1.0 * kZ);
    Annulus(mesh, loops.back(), high, kZ);
    Loft(mesh, low, high, [](SVec p) { return -1.0 * Radial(p); });
}

void CrownTeethRing(CMeshBuilder& mesh, const std::vector<SPolar>& profile, double inner, double outer,
                    double root, double base, double toward)
{
    std::vector<SVec> topIn, topOut, baseIn, baseOut;
    for (const SPolar& p : profile)
    {
        const double z = root + toward * p.radius;
        topIn.push_back(At({p.angle, inner}, z));
        topOut.push_back(At({p.angle, outer}, z));
        baseIn.push_back(At({p.angle, inner}, base));
        baseOut.push_back(At({p.angle, outer}, base));
    }
    Loft(mesh, topIn, topOut, [toward](SVec) { return toward * kZ; });
    Loft(mesh, baseOut, topOut, [](SVec p) { return Radial(p); });
    Loft(mesh, baseIn, topIn, [](SVec p) { return -1.0 * Radial(p); });
    Loft(mesh, baseIn, baseOut, [toward](SVec) { return -toward * kZ; });
}

void AppendInFrame(CMeshBuilder& mesh, const CMeshBuilder& part, SVec origin, SVec u, SVec v, SVec axis)
{
    auto direction = [&](SVec d) { return d.x * u + d.y * v + d.z * axis; };
    const std::vector<int32_t>& corners = part.Corners();
    for (size_t i = 0; i < corners.size(); i += 6)
    {
        int c[6];
        for (int k = 0; k < 3; ++k)
        {
            c[2 * k] = mesh.Vertex(origin + direction(part.Vertices()[size_t(corners[i + 2 * k])]));
            c[2 * k + 1] = mesh.Normal(direction(part.Normals()[size_t(corners[i + 2 * k + 1])]));
        }
        mesh.Triangle(c[0], c[1], c[2], c[3], c[4], c[5]);
    }
}
