/*
 * Builds a small tapering plate with two slots at the left and two round holes along the centre
 * line towards the right. The four indices in PlaceHoles match the count used at set-up, and
 * BuildOutline closes three arcs into one contour.
 */
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CB608, CFlexiblePlate, kVersionableSchema)

CB608::CB608(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, 4);
}

int CB608::GetCatalogueIndex()
{
    return 960;
}

double CB608::GetLength()
{
    return 1.5;
}

double CB608::GetWidth()
{
    return 1.0;
}

double CB608::GetWeight()
{
    return 1.0;
}

int CB608::GetHoleCount()
{
    return 4;
}

void CB608::PlaceHoles()
{
    PlaceHole(*this, 0, -0.5, -0.25, 0.1875);
    PlaceHole(*this, 1, -0.5, 0.25, 0.1875);
    PlaceHole(*this, 2, 0, 0);
    PlaceHole(*this, 3, 0.5, 0);
}

void CB608::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // The hole at the origin needs no arc: the edge runs straight from this arc's end to the one
    // about (0.5, 0).
    AddOutlineArc(-0.5, -0.25, 0.25, t, Radians(180), Radians(280), outline, normals, 0, 0);
    AddOutlineArc(0.5, 0, 0.25, t, Radians(280), Radians(80), outline, normals, 0, 0);
    AddOutlineArc(-0.5, 0.25, 0.25, t, Radians(80), Radians(180), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}
