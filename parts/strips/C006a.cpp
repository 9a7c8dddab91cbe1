/*
 * Registers a strip 1.5 long at catalogue index 18, giving its own weight of about 2.29.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C006a, CStrip, kVersionableSchema)

C006a::C006a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C006a::GetCatalogueIndex()
{
    return 18;
}

double C006a::GetLength()
{
    return 1.5;
}

double C006a::GetWeight()
{
    return 2.2857142857142856;
}
