/*
 * Registers an angle girder 1.5 long at catalogue index 40, giving its own weight of about 5.43.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009f, CAngleGirder, kVersionableSchema)

C009f::C009f(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009f::GetCatalogueIndex()
{
    return 40;
}

double C009f::GetLength()
{
    return 1.5;
}

double C009f::GetWeight()
{
    return 5.4324324324324325;
}
