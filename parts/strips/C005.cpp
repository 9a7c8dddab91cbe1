/*
 * Registers a strip 2.5 long at catalogue index 16, giving its own weight of about 4.16.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C005, CStrip, kVersionableSchema)

C005::C005(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C005::GetCatalogueIndex()
{
    return 16;
}

double C005::GetLength()
{
    return 2.5;
}

double C005::GetWeight()
{
    return 4.161290322580645;
}
