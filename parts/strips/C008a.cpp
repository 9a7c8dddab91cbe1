/*
 * Registers an angle girder 9.5 long at catalogue index 27, giving its own weight of about 34.41.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008a, CAngleGirder, kVersionableSchema)

C008a::C008a(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008a::GetCatalogueIndex()
{
    return 27;
}

double C008a::GetLength()
{
    return 9.5;
}

double C008a::GetWeight()
{
    return 34.4054054054054;
}
