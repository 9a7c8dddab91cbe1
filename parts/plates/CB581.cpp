/*
 * Builds a tapering plate with two slots at the wide left end and one at the narrow right end.
 * PlaceHoles fills indices 0 to 2, matching the count of 3 used at set-up, and BuildOutline runs
 * counter-clockwise round the same three centres.
 */
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CB581, CFlexiblePlate, kVersionableSchema)

CB581::CB581(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, 3);
}

int CB581::GetCatalogueIndex()
{
    return 956;
}

double CB581::GetLength()
{
    return 2.5;
}

double CB581::GetWidth()
{
    return 2.0;
}

double CB581::GetWeight()
{
    return 2.0;
}

int CB581::GetHoleCount()
{
    return 3;
}

void CB581::PlaceHoles()
{
    PlaceHole(*this, 0, -1, -0.25, 0.1875);
    PlaceHole(*this, 1, -1, 0.25, 0.1875);
    PlaceHole(*this, 2, 1, 0, 0.1875);
}

void CB581::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(-1, -0.25, 0.25, t, Radians(180), Radians(250), outline, normals, 0, 0);
    // Passes through 0 degrees: from 280 on to 80 is a sweep of 160 round the narrow end.
    AddOutlineArc(1, 0, 0.25, t, Radians(280), Radians(80), outline, normals, 0, 0);
    AddOutlineArc(-1, 0.25, 0.25, t, Radians(110), Radians(180), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}
