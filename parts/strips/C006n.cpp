/*
 * Registers a strip 2.0 long at index 20, as long as C006 but without its centre-hole override.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C006n, CStrip, kVersionableSchema)

C006n::C006n(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C006n::GetCatalogueIndex()
{
    return 20;
}

double C006n::GetLength()
{
    return 2.0;
}
