/*
 * Registers an angle girder 21.5 long at catalogue index 24, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C007c, CAngleGirder, kVersionableSchema)

C007c::C007c(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C007c::GetCatalogueIndex()
{
    return 24;
}

double C007c::GetLength()
{
    return 21.5;
}
