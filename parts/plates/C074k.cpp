/*
 * Gives CFlatPlate the length 9.5, the width 1.5 and the catalogue index 349 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074k, CFlatPlate, kVersionableSchema)

C074k::C074k(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074k::GetCatalogueIndex()
{
    return 349;
}

double C074k::GetLength()
{
    return 9.5;
}

double C074k::GetWidth()
{
    return 1.5;
}
