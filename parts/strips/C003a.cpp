/*
 * Registers a serializable strip 4.0 long at catalogue index 14, setting no weight here.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C003a, CStrip, kVersionableSchema)

C003a::C003a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C003a::GetCatalogueIndex()
{
    return 14;
}

double C003a::GetLength()
{
    return 4.0;
}
