/*
 * Registers an angle girder 8.5 long at catalogue index 30, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008d, CAngleGirder, kVersionableSchema)

C008d::C008d(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008d::GetCatalogueIndex()
{
    return 30;
}

double C008d::GetLength()
{
    return 8.5;
}
