/*
 * Registers a strip 3.0 long at catalogue index 15, giving its own weight of about 4.67.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C004, CStrip, kVersionableSchema)

C004::C004(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C004::GetCatalogueIndex()
{
    return 15;
}

double C004::GetLength()
{
    return 3.0;
}

double C004::GetWeight()
{
    return 4.666666666666667;
}
