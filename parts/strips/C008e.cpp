/*
 * Registers an angle girder 10.5 long at catalogue index 31, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008e, CAngleGirder, kVersionableSchema)

C008e::C008e(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008e::GetCatalogueIndex()
{
    return 31;
}

double C008e::GetLength()
{
    return 10.5;
}
