/*
 * Gives CFlatPlate the side, 1.5, the weight and the catalogue index 340 of this square plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074, CFlatPlate, kVersionableSchema)

C074::C074(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074::GetCatalogueIndex()
{
    return 340;
}

double C074::GetLength()
{
    return 1.5;
}

double C074::GetWidth()
{
    return 1.5;
}

// Equals length times width times 3.52: 1.5 * 1.5 * 3.52 = 7.92.
double C074::GetWeight()
{
    return 7.92;
}
