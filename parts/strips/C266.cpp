/*
 * Describes a CBracket with catalogue index 804 that adds one bend to those of its base.
 */
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C266, CBracket, kVersionableSchema)

C266::C266(CModel* model) : CBracket(model)
{
    Init(model, 2);
}

int C266::GetCatalogueIndex()
{
    return 804;
}

double C266::GetWeight()
{
    return 1.0;
}

void C266::CreateDefaultBends()
{
    CBracket::CreateDefaultBends();
    // Counted from the end at minus half the length, the bend lies 0.421875 less one thickness
    // inwards.
    InsertBracketBend(0.421875 - GetThickness() - GetLength() / 2, 90);
}
