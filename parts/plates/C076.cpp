/*
 * Builds an equilateral triangular plate centred on its centroid, with corner holes 2 apart. Holes
 * and outline both derive their heights from kBottom, so the rounded corners stay concentric with
 * the corner holes.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C076, CUnbendablePart, kVersionableSchema)

namespace
{

// The bottom side below the centroid.
const double kBottom = -1 / std::tan(Radians(60));

} // namespace

C076::C076(CModel* model) : CUnbendablePart(model)
{
    Init(model, 19);
}

int C076::GetCatalogueIndex()
{
    return 357;
}

double C076::GetThickness()
{
    return 0.036;
}

double C076::GetWeight()
{
    return 18.0;
}

double C076::GetBoundingRadius()
{
    return 2.5;
}

void C076::PlaceHoles()
{
    // Five holes to a side, the centre hole and three slots from it halfway
    // towards the corners.
    const double b = kBottom;
    const double c = std::tan(Radians(60)) + b;
    // A quarter of the height: (1.1547 + 0.5774) / 4 = 0.433. With the 0.25 step in x this keeps
    // neighbours along the slanted sides 0.5 apart.
    const double e = (c - b) / 4;
    PlaceHole(*this, 0, -0.5, b);
    PlaceHole(*this, 1, 0, b);
    PlaceHole(*this, 2, 0.5, b);
    size_t i = 3;
    int k = 0;
    for (double f : {-1.0, -0.75, -0.5, -0.25, 0.0})
    {
        const double g = b + k++ * e;
        PlaceHole(*this, i++, f, g);
        // The apex lies on the axis and gets one hole, not a mirrored pair. The loop therefore
        // fills 3 to 11 and leaves 12 for the centre.
        if (f != 0)
            PlaceHole(*this, i++, -f, g);
    }
    PlaceHole(*this, 12, 0, 0);
    PlaceHole(*this, 13, 0, c / 2, 0.25, 90);
    // Each slot takes two indices, which brings the total to the 19 given to Init.
    CopyHole(*this, 14, 13);
    PlaceHole(*this, 15, 0.5, b / 2, 0.25, 150);
    CopyHole(*this, 16, 15);
    PlaceHole(*this, 17, -0.5, b / 2, 0.25, 30);
    CopyHole(*this, 18, 17);
}

void C076::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // Only the right half is traced: 120 degrees round the lower corner, then 60 round the apex up
    // to the axis. Both arcs meet the slanted side at 30 degrees.
    AddOutlineArc(1, kBottom, 0.25, t, Radians(270), Radians(30), outline, normals, 0, 0);
    AddOutlineArc(0, std::tan(Radians(60)) + kBottom, 0.25, t, Radians(30), Radians(90), outline, normals, 0,
                  0);
    MirrorOutline(outline, normals, 1, true);
}
