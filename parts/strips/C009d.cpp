/*
 * Registers an angle girder 2.5 long at catalogue index 38, giving its own weight of about 9.05.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009d, CAngleGirder, kVersionableSchema)

C009d::C009d(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009d::GetCatalogueIndex()
{
    return 38;
}

double C009d::GetLength()
{
    return 2.5;
}

double C009d::GetWeight()
{
    return 9.054054054054054;
}
