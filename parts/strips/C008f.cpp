/*
 * Registers an angle girder 11.5 long at catalogue index 32, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008f, CAngleGirder, kVersionableSchema)

C008f::C008f(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008f::GetCatalogueIndex()
{
    return 32;
}

double C008f::GetLength()
{
    return 11.5;
}
