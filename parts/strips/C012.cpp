/*
 * Registers a bracket with one 90 degree bend added to those of CBracket.
 */
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C012, CBracket, kVersionableSchema)

C012::C012(CModel* model) : CBracket(model)
{
    Init(model, 2);
}

int C012::GetCatalogueIndex()
{
    return 46;
}

double C012::GetWeight()
{
    return 1.0;
}

void C012::CreateDefaultBends()
{
    CBracket::CreateDefaultBends();
    // Subtracting half the length turns a distance from the end into one from the centre.
    InsertBracketBend(0.421875 - GetThickness() - GetLength() / 2, 90);
}
