/*
 * Flat girder of 2 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103g, CFlatGirder, kVersionableSchema)

C103g::C103g(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103g::GetCatalogueIndex()
{
    return 425;
}

double C103g::GetLength()
{
    return 2.0;
}

double C103g::GetWeight()
{
    return 7.52;
}
