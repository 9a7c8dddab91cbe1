#include "StripModels.h"

#include "PlateModels.h"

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

} // namespace

CMeshBuilder BuildSShapedStrip(double thickness)
{
    const double half = 0.25;
    const int capSteps = 8;
    const std::vector<SCentre> line = SCentreLine();
    // The mesh's frame holds the strip's (x, y) at (-y, x).
    CHoledSheet strip(PlaneSurface({0, 0, thickness / 2}, {0, 1, 0}, {-1, 0, 0}), thickness);
    auto left = [&](const SCentre& c) { return SPoint2{c.x + half * c.nx, c.y + half * c.ny}; };
    auto right = [&](const SCentre& c) { return SPoint2{c.x - half * c.nx, c.y - half * c.ny}; };
    // A cell between each two steps of the centre line, and a half round at
    // each end about the end hole.
    for (size_t k = 0; k + 1 < line.size(); ++k)
    {
        const SCentre &a = line[k], &b = line[k + 1];
        strip.AddCell({right(a), right(b), left(b), left(a)}, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    for (const auto& [end, from] : {std::pair{line.front(), 90.0}, std::pair{line.back(), -90.0}})
    {
        std::vector<SPoint2> cap = {from > 0 ? left(end) : right(end)};
        for (int j = 1; j < capSteps; ++j)
        {
            const double a = (from + 180.0 * j / capSteps) * kDegrees;
            cap.push_back({end.x + half * std::cos(a), end.y + half * std::sin(a)});
        }
        cap.push_back(from > 0 ? right(end) : left(end));
        const double out = (from + 90) * kDegrees;
        strip.AddCell(cap, {end.x + 0.1 * std::cos(out), end.y + 0.1 * std::sin(out)});
    }
    // Along the S: three holes on its upper run, one where it turns, three
    // on its lower run.
    for (const SPoint2 hole : {SPoint2{0, 0}, SPoint2{0.25, 0}, SPoint2{0.5, 0}, SPoint2{1.0, -0.5},
                               SPoint2{2.0, -1.0}, SPoint2{2.25, -1.0}, SPoint2{2.5, -1.0}})
        strip.AddHole(hole, 0.086);
    CMeshBuilder mesh;
    strip.Build(mesh);
    return mesh;
}

CMeshBuilder BuildChannelSegment(double thickness)
{
    CMeshBuilder mesh;
    const double degrees = kDegrees;
    // The base under the four base holes (about 5.56 out) from 90 to 140
    // degrees, the lap beyond 90 degrees one thickness up over the next
    // segment's base, and the wall along the inner edge with its two holes a
    // quarter inch up; the pieces overlap.
    CHoledSheet base(PlaneSurface({0, 0, thickness / 2}, {1, 0, 0}, {0, 1, 0}), thickness);
    base.AddPolarGrid({0, 0}, {5.33, 5.85}, {80}, 1, 90 * degrees, 140 * degrees);
    for (const SPoint2 hole : {SPoint2{-0.45, 5.544}, SPoint2{-2.129, 5.139}, SPoint2{-3.612, 4.23}})
        base.AddHole(hole, 0.086);
    base.Build(mesh);
    CHoledSheet lap(PlaneSurface({0, 0, 1.5 * thickness}, {1, 0, 0}, {0, 1, 0}), thickness);
    lap.AddPolarGrid({0, 0}, {5.40, 5.75}, {18}, 1, 82 * degrees, 91 * degrees);
    lap.AddHole({0.438, 5.545}, 0.086);
    lap.Build(mesh);
    const double radius = 5.325, start = 90 * degrees;
    CHoledSheet wall(CylinderSurface(radius, start), 0.05);
    std::vector<double> us;
    for (int k = 0; k <= 50; ++k)
        us.push_back(radius * 50 * degrees * k / 50);
    wall.AddGrid(us, {0, 0.5});
    for (const auto& [x, y] : {std::pair{-0.248, 5.3185}, std::pair{-3.9543, 3.602}})
        wall.AddHole({radius * (std::atan2(y, x) - start), 0.25}, 0.086);
    wall.Build(mesh);
    return mesh;
}
