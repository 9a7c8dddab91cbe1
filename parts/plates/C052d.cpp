/*
 * Describes a 12.5 by 3.5 flat plate; holes, outline and weight are left to CFlatPlate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C052d, CFlatPlate, kVersionableSchema)

C052d::C052d(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C052d::GetCatalogueIndex()
{
    return 277;
}

double C052d::GetLength()
{
    return 12.5;
}

double C052d::GetWidth()
{
    return 3.5;
}
