/*
 * Registers an angle girder 1.0 long at catalogue index 41, giving its own weight of about 3.62.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009l, CAngleGirder, kVersionableSchema)

C009l::C009l(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009l::GetCatalogueIndex()
{
    return 41;
}

double C009l::GetLength()
{
    return 1.0;
}

double C009l::GetWeight()
{
    return 3.6216216216216215;
}
