/*
 * Registers a bracket at catalogue index 42 that adds no bends here beyond those of CBracket.
 */
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C010, CBracket, kVersionableSchema)

C010::C010(CModel* model) : CBracket(model)
{
    Init(model, 2);
}

int C010::GetCatalogueIndex()
{
    return 42;
}

double C010::GetWeight()
{
    return 1.0476190476190477;
}
