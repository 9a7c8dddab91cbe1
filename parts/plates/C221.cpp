/*
 * Defines a 2.5 by 1.5 triangular plate, catalogue entry 739, with two holes added along the
 * hypotenuse.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C221, CTriangularPlate, kVersionableSchema)

C221::C221(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount() + 2);
}

int C221::GetCatalogueIndex()
{
    return 739;
}

double C221::GetLength()
{
    return 2.5;
}

double C221::GetWidth()
{
    return 1.5;
}

double C221::GetWeight()
{
    return 2.6666666666666665;
}

void C221::PlaceHoles()
{
    // The two edges, then holes dividing the hypotenuse in 3.
    CTriangularPlate::PlaceHoles();
    size_t i = size_t(CTriangularPlate::GetHoleCount());
    for (int k = 2; k >= 1; --k)
        PlaceHole(*this, i++, (GetLength() - 0.5) * k / 3, (GetWidth() - 0.5) * (3 - k) / 3);
}
