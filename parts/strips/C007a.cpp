/*
 * Registers an angle girder 18.5 long at catalogue index 22, giving its own weight of 67.0.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C007a, CAngleGirder, kVersionableSchema)

C007a::C007a(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C007a::GetCatalogueIndex()
{
    return 22;
}

double C007a::GetLength()
{
    return 18.5;
}

double C007a::GetWeight()
{
    return 67.0;
}
