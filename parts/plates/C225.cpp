/*
 * Defines a 3.5 by 2.0 triangular plate, catalogue entry 743, which reserves four entries beyond
 * the base holes.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C225, CTriangularPlate, kVersionableSchema)

C225::C225(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount() + 4);
}

int C225::GetCatalogueIndex()
{
    return 743;
}

double C225::GetLength()
{
    return 3.5;
}

double C225::GetWidth()
{
    return 2.0;
}

double C225::GetWeight()
{
    return 4.0;
}

void C225::PlaceHoles()
{
    // The base class places its own holes before the slots are added.
    CTriangularPlate::PlaceHoles();
    PlaceDoubledHypotenuseSlots(0.6640625, 2.1640625);
}
