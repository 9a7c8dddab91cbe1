/*
 * Defines a 3.5 by 1.5 triangular plate, catalogue entry 742, which reserves four entries beyond
 * the base holes.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C224, CTriangularPlate, kVersionableSchema)

C224::C224(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount() + 4);
}

int C224::GetCatalogueIndex()
{
    return 742;
}

double C224::GetLength()
{
    return 3.5;
}

double C224::GetWidth()
{
    return 1.5;
}

double C224::GetWeight()
{
    return 3.5;
}

void C224::PlaceHoles()
{
    // The base class places its own holes before the slots are added.
    CTriangularPlate::PlaceHoles();
    PlaceDoubledHypotenuseSlots(0.8359375, 1.8359375);
}
