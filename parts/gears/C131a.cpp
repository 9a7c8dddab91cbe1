/*
 * Draws a flat spiral cam whose radius grows counter-clockwise from the step on -x. Its five holes
 * are placed from a point on the -x side, 30 degrees above the axis.
 */
#include "parts/gears/DogClutch.h"

#include "framework/Geometry.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C131a, CUnbendablePart, kVersionableSchema)

C131a::C131a(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C131a::GetCatalogueIndex()
{
    return 500;
}

void C131a::PlaceHoles()
{
    PlaceCamHoles(*this, -0.3541666666666667 * std::cos(M_PI / 6), 0.3541666666666667 * std::sin(M_PI / 6));
}

// The radius grows from 1/4 to 1/2 inch counter-clockwise and steps back
// down along -x.
void C131a::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlinePoint(-0.25, 0, t, 0, -1, 0, outline, normals);
    for (int k = 0; k < 32; ++k)
    {
        // Starting at -pi puts the smallest radius on -x; at k = 16 the angle is 0 and the radius
        // 0.375.
        const double a = -M_PI + k * M_PI / 16;
        const double r = 0.25 + 0.25 * (a + M_PI) / (2 * M_PI);
        AddOutlinePoint(r * std::cos(a), r * std::sin(a), t, std::cos(a), std::sin(a), 0, outline, normals);
    }
    AddOutlinePoint(-0.5, 0, t, 0, -1, 0, outline, normals);
    CloseOutline(outline, normals);
}
