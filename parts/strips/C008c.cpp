/*
 * Registers an angle girder 6.5 long at catalogue index 29, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008c, CAngleGirder, kVersionableSchema)

C008c::C008c(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008c::GetCatalogueIndex()
{
    return 29;
}

double C008c::GetLength()
{
    return 6.5;
}
