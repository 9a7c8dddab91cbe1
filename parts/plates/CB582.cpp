/*
 * Builds a plate with three slots at its wider left end and two round holes at the right.
 * PlaceHoles fills the five indices promised at set-up, while BuildOutline draws only the lower
 * half and mirrors it.
 */
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CB582, CFlexiblePlate, kVersionableSchema)

CB582::CB582(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, 5);
}

int CB582::GetCatalogueIndex()
{
    return 957;
}

double CB582::GetLength()
{
    return 3.5;
}

double CB582::GetWidth()
{
    return 1.5;
}

double CB582::GetWeight()
{
    return 4.0;
}

int CB582::GetHoleCount()
{
    return 5;
}

void CB582::PlaceHoles()
{
    PlaceHole(*this, 0, -1.5, -0.5, 0.1875);
    PlaceHole(*this, 1, -1.5, 0, 0.1875);
    PlaceHole(*this, 2, -1.5, 0.5, 0.1875);
    PlaceHole(*this, 3, 1.5, -0.25);
    PlaceHole(*this, 4, 1.5, 0.25);
}

void CB582::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(-1.5, -0.5, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    // The arcs reach x = -1.75 and 1.75 and y = -0.75, so the mirrored shape measures 3.5 by 1.5,
    // as GetLength and GetWidth say.
    AddOutlineArc(1.5, -0.25, 0.25, t, Radians(270), Radians(360), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 0, true);
}
