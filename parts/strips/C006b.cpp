/*
 * Registers a strip 1.0 long at catalogue index 19, setting no weight here.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C006b, CStrip, kVersionableSchema)

C006b::C006b(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C006b::GetCatalogueIndex()
{
    return 19;
}

double C006b::GetLength()
{
    return 1.0;
}
