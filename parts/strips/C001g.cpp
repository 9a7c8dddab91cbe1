/*
 * Supplies the strip at catalogue index 7, 8.0 long, with inherited thickness and weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001g, CStrip, kVersionableSchema)

C001g::C001g(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001g::GetCatalogueIndex()
{
    return 7;
}

double C001g::GetLength()
{
    return 8.0;
}
