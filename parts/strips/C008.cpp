/*
 * Registers an angle girder 12.5 long at catalogue index 26, giving its own weight of about 46.67.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008, CAngleGirder, kVersionableSchema)

C008::C008(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008::GetCatalogueIndex()
{
    return 26;
}

double C008::GetLength()
{
    return 12.5;
}

double C008::GetWeight()
{
    return 46.666666666666664;
}
