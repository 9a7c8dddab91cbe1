/*
 * Registers an angle girder 7.5 long at catalogue index 28, giving its own weight of about 27.16.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008b, CAngleGirder, kVersionableSchema)

C008b::C008b(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008b::GetCatalogueIndex()
{
    return 28;
}

double C008b::GetLength()
{
    return 7.5;
}

double C008b::GetWeight()
{
    return 27.16216216216216;
}
