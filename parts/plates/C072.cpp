/*
 * Gives CFlatPlate the side, 2.5, the weight and the catalogue index 325 of this square plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C072, CFlatPlate, kVersionableSchema)

C072::C072(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C072::GetCatalogueIndex()
{
    return 325;
}

double C072::GetLength()
{
    return 2.5;
}

double C072::GetWidth()
{
    return 2.5;
}

// Equals length times width times 3.52: 2.5 * 2.5 * 3.52 = 22.
double C072::GetWeight()
{
    return 22.0;
}
