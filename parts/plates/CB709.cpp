/*
 * Builds a plate curved in its own plane, with hole rows on arcs of one radius shifted up and down
 * by half an inch. PlaceHoles and BuildOutline share that radius and the end angle of 22.5
 * degrees, so a change to either must be made in both.
 */
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(CB709, CFlexiblePlate, kVersionableSchema)

namespace
{

// Holes pi/28 apart on this radius are half an inch apart.
const double kRadius = 0.25 / std::sin(kPlatePi / 56);

} // namespace

CB709::CB709(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, 18);
}

int CB709::GetCatalogueIndex()
{
    return 964;
}

double CB709::GetLength()
{
    return 4.0;
}

double CB709::GetWidth()
{
    return 1.5;
}

double CB709::GetWeight()
{
    return 2.0;
}

int CB709::GetHoleCount()
{
    return 18;
}

void CB709::PlaceHoles()
{
    // Three rows along the curve, the middle one only at the two ends; the
    // end holes are slots turned with the curve.
    size_t i = 0;
    // Steps of pi/28 from -pi/8 to pi/8 give eight angles. The outer rows use them all and the
    // middle row just the two ends: 8 + 2 + 8 = 18, the count used at set-up.
    for (double a : {-0.5, 0.0, 0.5})
        for (double phi = -kPlatePi / 8; phi <= kPlatePi / 8; phi += kPlatePi / 28)
        {
            // phi is a running sum, so the ends are recognised within a tolerance rather than by
            // equality.
            const bool end = std::fabs(std::fabs(phi) - kPlatePi / 8) < 1e-5;
            if (std::fabs(a) < 1e-5 && !end)
                continue;
            const double x = kRadius * std::sin(phi);
            // Each row peaks at (0, a) and falls away on both sides, by about 0.34 at the ends.
            const double y = a - (1 - std::cos(phi)) * kRadius;
            if (end)
                PlaceHole(*this, i++, x, y, 0.1875, phi >= 0 ? -22.5 : 22.5);
            else
                PlaceHole(*this, i++, x, y);
        }
}

void CB709::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    const double r = kRadius;
    const double endX = r * std::sin(Radians(22.5));
    const double drop = (1 - std::cos(Radians(22.5))) * r;
    const double nudge = 1e-5;
    // The nudge keeps an arc from starting on the very point where the one before it ended. The
    // two arcs without it start after a straight end edge, an inch from the previous point.
    AddOutlineArc(0, 0.5 - r, r + 0.25, t, Radians(67.5) + nudge, Radians(112.5), outline, normals, 0, 0);
    AddOutlineArc(-endX, 0.5 - drop, 0.25, t, Radians(112.5) + nudge, Radians(180), outline, normals, 0, 0);
    AddOutlineArc(-endX, -0.5 - drop, 0.25, t, Radians(180), Radians(292.5), outline, normals, 0, 0);
    // The lower edge is concave, so it runs clockwise with negative thickness and falling angles,
    // and its nudge is subtracted.
    AddOutlineArc(0, -0.5 - r, r - 0.25, -t, Radians(112.5) - nudge, Radians(67.5), outline, normals, 0, 0);
    AddOutlineArc(endX, -0.5 - drop, 0.25, t, Radians(247.5) + nudge, Radians(360), outline, normals, 0, 0);
    AddOutlineArc(endX, 0.5 - drop, 0.25, t, 0, Radians(67.5), outline, normals, 0, 0);
}
