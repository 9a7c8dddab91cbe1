/*
 * Flat girder of 12.5 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103b, CFlatGirder, kVersionableSchema)

C103b::C103b(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103b::GetCatalogueIndex()
{
    return 420;
}

double C103b::GetLength()
{
    return 12.5;
}

double C103b::GetWeight()
{
    return 47.0;
}
