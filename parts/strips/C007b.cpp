/*
 * Registers an angle girder 15.5 long at catalogue index 23, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C007b, CAngleGirder, kVersionableSchema)

C007b::C007b(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C007b::GetCatalogueIndex()
{
    return 23;
}

double C007b::GetLength()
{
    return 15.5;
}
