/*
 * Registers an angle girder 3.5 long at catalogue index 36, giving its own weight of about 12.68.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009b, CAngleGirder, kVersionableSchema)

C009b::C009b(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009b::GetCatalogueIndex()
{
    return 36;
}

double C009b::GetLength()
{
    return 3.5;
}

double C009b::GetWeight()
{
    return 12.675675675675675;
}
