/*
 * Gives CFlatPlate the length 3.0, the width 1.0 and the catalogue index 331 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073e, CFlatPlate, kVersionableSchema)

C073e::C073e(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073e::GetCatalogueIndex()
{
    return 331;
}

double C073e::GetLength()
{
    return 3.0;
}

double C073e::GetWidth()
{
    return 1.0;
}
