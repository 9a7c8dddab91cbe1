/*
 * Registers an angle girder 24.5 long at catalogue index 21, giving its own weight of about 88.73.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C007, CAngleGirder, kVersionableSchema)

C007::C007(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C007::GetCatalogueIndex()
{
    return 21;
}

double C007::GetLength()
{
    return 24.5;
}

double C007::GetWeight()
{
    return 88.72972972972973;
}
