/*
 * Registers an angle girder 36.5 long at catalogue index 25, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C007d, CAngleGirder, kVersionableSchema)

C007d::C007d(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C007d::GetCatalogueIndex()
{
    return 25;
}

double C007d::GetLength()
{
    return 36.5;
}
