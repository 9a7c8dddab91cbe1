/*
 * Lays out a flexible plate that tapers from seven holes along the bottom to three at the top,
 * with one slot on each sloping side. PlaceHoles fills indices 0 to 11, which must agree with the
 * 12 in the constructor and in GetHoleCount. BuildOutline rounds the corners about points just
 * outside the end slots.
 */
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(CB480, CFlexiblePlate, kVersionableSchema)

CB480::CB480(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, 12);
}

int CB480::GetCatalogueIndex()
{
    return 954;
}

double CB480::GetLength()
{
    return 3.5;
}

double CB480::GetWidth()
{
    return 3.0;
}

double CB480::GetWeight()
{
    return 5.0;
}

int CB480::GetHoleCount()
{
    return 12;
}

void CB480::PlaceHoles()
{
    // Slots along the two sloping sides.
    const double slope = std::atan2(2.5, 1) * 180.0 / kPlatePi;
    for (int i = 0; i <= 6; ++i)
        PlaceHole(*this, size_t(i), -1.5 + 0.5 * i, -1.25, i == 0 || i == 6 ? 0.1875 : 0.0);
    // Midway between the centres of the side's two outline arcs: (1.59375 + 0.59375) / 2 =
    // 1.09375. The slope is about 68.2 degrees, negative here because the right side leans left as
    // it rises.
    PlaceHole(*this, 7, 1.09375, 0, 0.296875, -slope);
    PlaceHole(*this, 8, -1.09375, 0, 0.296875, slope);
    for (int j = 0; j <= 2; ++j)
        PlaceHole(*this, size_t(9 + j), -0.5 + 0.5 * j, 1.25, j == 0 || j == 2 ? 0.1875 : 0.0);
}

void CB480::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(1.59375, -1.25, 0.25, t, Radians(270), Radians(15), outline, normals, 0, 0);
    AddOutlineArc(0.59375, 1.25, 0.25, t, Radians(15), Radians(90), outline, normals, 0, 0);
    // The arcs above trace only the right half, from the bottom up; the mirror supplies the left.
    MirrorOutline(outline, normals, 1, true);
}
