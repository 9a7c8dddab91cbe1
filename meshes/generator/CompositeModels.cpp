#include "CompositeModels.h"

#include <cmath>

namespace
{

constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};

} // namespace

CMeshBuilder BuildBoilerEnd()
{
    const double t = 0.022;
    const double bore = 0.086;      // the standard hole at the centre
    const double flatRadius = 0.25; // where the cone starts
    const double slope = 6.5 * M_PI / 180;
    const double outer = 1.046875; // the flange's outer radius
    const double middle = outer - t / 2;
    const double top = 0.5515 + 0.125; // the flange's top in the body's frame
    const double knuckle = 0.125;      // of the mid-surface
    const int knuckleSteps = 8;
    const int sides = 96;

    // The knuckle's centre: tangent to the cylinder and to the cone.
    const double cx = middle - knuckle;
    const double cz = (cx - flatRadius) * std::tan(slope) + knuckle / std::cos(slope);
    // From the cone's side (angle -90 + slope) round to the cylinder (0).
    auto knucklePoints = [&](double radius, bool outwards, std::vector<SProfilePoint>& profile)
    {
        for (int i = 0; i <= knuckleSteps; ++i)
        {
            const int k = outwards ? i : knuckleSteps - i;
            const double a = -M_PI / 2 + slope + (M_PI / 2 - slope) * k / knuckleSteps;
            profile.push_back(
                {cx + radius * std::cos(a), cz + radius * std::sin(a), k != 0 && k != knuckleSteps});
        }
    };
    // The solid on the left: out along the underside, up the outside, back
    // down the inside and in along the top, then the bore.
    std::vector<SProfilePoint> profile = {{bore, -t / 2, false}, {flatRadius, -t / 2, false}};
    knucklePoints(knuckle + t / 2, true, profile);
    profile.push_back({outer, top, false});
    profile.push_back({outer - t, top, false});
    knucklePoints(knuckle - t / 2, false, profile);
    profile.push_back({flatRadius, t / 2, false});
    profile.push_back({bore, t / 2, false});
    profile.push_back({bore, -t / 2, false});

    CMeshBuilder mesh;
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY, profile), sides);
    return mesh;
}
