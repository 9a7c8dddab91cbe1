/*
 * Flat girder of 7.5 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103k, CFlatGirder, kVersionableSchema)

C103k::C103k(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103k::GetCatalogueIndex()
{
    return 427;
}

double C103k::GetLength()
{
    return 7.5;
}

double C103k::GetWeight()
{
    return 28.2;
}
