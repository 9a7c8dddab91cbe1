/*
 * Defines a 3.5 by 2.5 triangular plate, catalogue entry 744, which reserves four entries beyond
 * the base holes.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C226, CTriangularPlate, kVersionableSchema)

C226::C226(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount() + 4);
}

int C226::GetCatalogueIndex()
{
    return 744;
}

double C226::GetLength()
{
    return 3.5;
}

double C226::GetWidth()
{
    return 2.5;
}

double C226::GetWeight()
{
    return 4.5;
}

void C226::PlaceHoles()
{
    // The base class places its own holes before the slots are added.
    CTriangularPlate::PlaceHoles();
    PlaceDoubledHypotenuseSlots(0.6640625, 2.8359375);
}
