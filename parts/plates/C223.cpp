/*
 * Defines a 2.5 inch square triangular plate, catalogue entry 741, with two slots added along the
 * hypotenuse.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C223, CTriangularPlate, kVersionableSchema)

C223::C223(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount() + 2);
}

int C223::GetCatalogueIndex()
{
    return 741;
}

double C223::GetLength()
{
    return 2.5;
}

double C223::GetWidth()
{
    return 2.5;
}

double C223::GetWeight()
{
    return 4.0;
}

void C223::PlaceHoles()
{
    // Two slots along the hypotenuse, 0.75 from its end holes.
    CTriangularPlate::PlaceHoles();
    const size_t n = size_t(CTriangularPlate::GetHoleCount());
    // This is 0.75 / sqrt(2), the x and y share of 0.75 along a 45 degree edge, so it holds only
    // while length and width are equal.
    const double d = 0.5303300858899106;
    PlaceHole(*this, n, GetLength() - 0.5 - d, d, 0.1875, 135);
    PlaceHole(*this, n + 1, d, GetWidth() - 0.5 - d, 0.1875, 135);
}
