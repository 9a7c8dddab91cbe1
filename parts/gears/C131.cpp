/*
 * Draws a flat spiral cam with five holes. BuildOutline walks counter-clockwise in 32 steps,
 * taking 1/4 inch off the radius over the turn: at k = 16 the angle is pi and the radius 0.375.
 */
#include "parts/gears/DogClutch.h"

#include "framework/Geometry.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C131, CUnbendablePart, kVersionableSchema)

C131::C131(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C131::GetCatalogueIndex()
{
    return 498;
}

void C131::PlaceHoles()
{
    PlaceCamHoles(*this, 0.3541666666666667 * std::cos(M_PI / 6), 0.3541666666666667 * std::sin(M_PI / 6));
}

// The radius falls from 1/2 to 1/4 inch counter-clockwise and steps back up
// along +x.
void C131::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // The k = 0 pass lays this same point again with a radial normal, so the step face and the
    // curved edge each keep their own normal.
    AddOutlinePoint(0.5, 0, t, 0, -1, 0, outline, normals);
    for (int k = 0; k < 32; ++k)
    {
        const double a = k * M_PI / 16;
        const double r = 0.5 - 0.25 * a / (2 * M_PI);
        AddOutlinePoint(r * std::cos(a), r * std::sin(a), t, std::cos(a), std::sin(a), 0, outline, normals);
    }
    AddOutlinePoint(0.25, 0, t, 0, -1, 0, outline, normals);
    CloseOutline(outline, normals);
}
