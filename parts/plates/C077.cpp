/*
 * Builds a small triangular plate with a hole at each corner and an outline rounded about the same
 * three centres. Its origin is the centroid, so the hole heights sum to zero.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C077, CUnbendablePart, kVersionableSchema)

namespace
{

// Three holes half an inch apart round the centroid.
const double kBottom = -0.25 / std::sqrt(3.0);
// About 0.2887 against -0.1443 for the bottom pair, so the slanted sides also measure sqrt(0.25² +
// 0.433²) = 0.5.
const double kApex = std::sqrt(3.0) / 4 - 0.25 / std::sqrt(3.0);

} // namespace

C077::C077(CModel* model) : CUnbendablePart(model)
{
    Init(model, 3);
}

int C077::GetCatalogueIndex()
{
    return 358;
}

double C077::GetThickness()
{
    return 0.024;
}

double C077::GetWeight()
{
    return 2.0;
}

double C077::GetBoundingRadius()
{
    return 1.0;
}

void C077::PlaceHoles()
{
    PlaceHole(*this, 0, 0.25, kBottom);
    PlaceHole(*this, 1, -0.25, kBottom);
    PlaceHole(*this, 2, 0, kApex);
}

void C077::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // Traces the right half up to the axis, and the mirror call supplies the left.
    AddOutlineArc(0.25, kBottom, 0.25, t, Radians(270), Radians(30), outline, normals, 0, 0);
    AddOutlineArc(0, kApex, 0.25, t, Radians(30), Radians(90), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, true);
}
