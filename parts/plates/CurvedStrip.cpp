/*
 * Computes holes, outline and joggle bends for strips curved about (0, -radius). Angles are
 * measured from the middle of the strip, so an angle theta lies at (r sin theta, -r (1 - cos
 * theta)). The functions keep no state between calls; what the first two must agree on travels in
 * SCurvedStrip.
 */
#include "parts/plates/CurvedStrip.h"

#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

namespace
{

constexpr double kNudge = 1e-5;

} // namespace

void PlaceCurvedStripHoles(CPart& part, const SCurvedStrip& strip)
{
    const double r = strip.radius;
    size_t i = 0;
    // The angle is a running sum, so strip.last needs a little room above the final hole's angle
    // for rounding.
    for (double theta = strip.first; theta <= strip.last; theta += strip.step, ++i)
    {
        const double x = r * std::sin(theta);
        const double y = -r * (1 - std::cos(theta));
        // The slots lie along the arc.
        if (strip.slot > 0 && i % 2 == 1)
            PlaceHole(part, i, x, y, strip.slot, -theta * 180.0 / kPlatePi);
        else
            PlaceHole(part, i, x, y);
    }
}

void BuildCurvedStripOutline(CPart& part, const SCurvedStrip& strip, COutline& outline, CPointArray& normals)
{
    const double r = strip.radius;
    const double t = part.GetThickness();
    const double extent = strip.extent;
    const double nudge = strip.nudged ? kNudge : 0.0;
    const double endX = r * std::sin(extent);
    const double endY = -r * (1 - std::cos(extent));
    const double up = kPlatePi / 2;
    // Outline arcs take angles from the x axis, hence a quarter turn less or plus the extent. The
    // edge runs from the +x end to the -x end.
    AddOutlineArc(0, -r, r + 0.25, t, up - extent + nudge, up + extent, outline, normals, 0, 0);
    AddOutlineArc(-endX, endY, 0.25, t, up + extent + nudge, 3 * up + extent, outline, normals, 0, 0);
    // The way back is clockwise: the thickness is negative, the angles fall and the nudge changes
    // sign.
    AddOutlineArc(0, -r, r - 0.25, -t, up + extent - nudge, up - extent, outline, normals, 0, 0);
    AddOutlineArc(endX, endY, 0.25, t, 3 * up - extent + nudge, up - extent, outline, normals, 0, 0);
}

void InsertJoggleBends(CBends* bends, double radius, double phi1, double phi2, double delta)
{
    const double spacing = 1.0 / 32;
    const double x1 = radius * std::sin(phi1);
    const double y1 = -radius * (1 - std::cos(phi1));
    const double x2 = radius * std::sin(phi2);
    const double y2 = -radius * (1 - std::cos(phi2));
    // The two opposite turns of 45 degrees cancel, so the end beyond them is offset but parallel
    // to the middle.
    InsertBendThrough(bends, x1, y1, delta, 45, spacing);
    InsertBendThrough(bends, x2, y2, delta, -45, spacing);
    InsertBendThrough(bends, -x1, y1, 180 - delta, 45, spacing);
    InsertBendThrough(bends, -x2, y2, 180 - delta, -45, spacing);
}
