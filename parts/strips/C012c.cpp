/*
 * Registers a bracket with one 45 degree bend added to those of CBracket.
 */
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C012c, CBracket, kVersionableSchema)

C012c::C012c(CModel* model) : CBracket(model)
{
    Init(model, 2);
}

int C012c::GetCatalogueIndex()
{
    return 49;
}

double C012c::GetWeight()
{
    return 1.0;
}

void C012c::CreateDefaultBends()
{
    CBracket::CreateDefaultBends();
    // The end distance grows by half a thickness before being made relative to the centre.
    InsertBracketBend(GetThickness() / 2 + 0.421875 - GetLength() / 2, 45);
}
