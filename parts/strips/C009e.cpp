/*
 * Registers an angle girder 2.0 long at catalogue index 39, giving its own weight of about 7.24.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009e, CAngleGirder, kVersionableSchema)

C009e::C009e(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009e::GetCatalogueIndex()
{
    return 39;
}

double C009e::GetLength()
{
    return 2.0;
}

double C009e::GetWeight()
{
    return 7.243243243243243;
}
