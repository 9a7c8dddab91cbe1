/*
 * Gives CFlatPlate the size, 3.0 by 1.5, the weight and the catalogue index 326 of this flat
 * plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073, CFlatPlate, kVersionableSchema)

C073::C073(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073::GetCatalogueIndex()
{
    return 326;
}

double C073::GetLength()
{
    return 3.0;
}

double C073::GetWidth()
{
    return 1.5;
}

// Equals length times width times 3.52: 3.0 * 1.5 * 3.52 = 15.84.
double C073::GetWeight()
{
    return 15.84;
}
