/*
 * Gives CFlatPlate the length 5.5, the width 1.0 and the catalogue index 335 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073k, CFlatPlate, kVersionableSchema)

C073k::C073k(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073k::GetCatalogueIndex()
{
    return 335;
}

double C073k::GetLength()
{
    return 5.5;
}

double C073k::GetWidth()
{
    return 1.0;
}
