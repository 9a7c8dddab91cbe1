/*
 * Registers an angle girder 3.0 long at catalogue index 37, giving its own weight of about 10.86.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009c, CAngleGirder, kVersionableSchema)

C009c::C009c(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009c::GetCatalogueIndex()
{
    return 37;
}

double C009c::GetLength()
{
    return 3.0;
}

double C009c::GetWeight()
{
    return 10.864864864864865;
}
