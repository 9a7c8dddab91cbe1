/*
 * Defines a 2.5 by 2.0 triangular plate, catalogue entry 740, with four holes added along the
 * hypotenuse.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C222, CTriangularPlate, kVersionableSchema)

C222::C222(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount() + 4);
}

int C222::GetCatalogueIndex()
{
    return 740;
}

double C222::GetLength()
{
    return 2.5;
}

double C222::GetWidth()
{
    return 2.0;
}

double C222::GetWeight()
{
    return 3.5;
}

void C222::PlaceHoles()
{
    // The two edges, then holes dividing the hypotenuse in 5.
    CTriangularPlate::PlaceHoles();
    size_t i = size_t(CTriangularPlate::GetHoleCount());
    for (int k = 4; k >= 1; --k)
        PlaceHole(*this, i++, (GetLength() - 0.5) * k / 5, (GetWidth() - 0.5) * (5 - k) / 5);
}
