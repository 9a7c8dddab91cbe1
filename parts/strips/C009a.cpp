/*
 * Registers an angle girder 4.5 long at catalogue index 35, giving its own weight of about 16.30.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009a, CAngleGirder, kVersionableSchema)

C009a::C009a(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009a::GetCatalogueIndex()
{
    return 35;
}

double C009a::GetLength()
{
    return 4.5;
}

double C009a::GetWeight()
{
    return 16.2972972972973;
}
