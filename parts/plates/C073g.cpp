/*
 * Gives CFlatPlate the length 4.0, the width 1.0 and the catalogue index 333 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073g, CFlatPlate, kVersionableSchema)

C073g::C073g(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073g::GetCatalogueIndex()
{
    return 333;
}

double C073g::GetLength()
{
    return 4.0;
}

double C073g::GetWidth()
{
    return 1.0;
}
