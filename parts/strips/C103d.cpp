/*
 * Flat girder of 3.5 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103d, CFlatGirder, kVersionableSchema)

C103d::C103d(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103d::GetCatalogueIndex()
{
    return 422;
}

double C103d::GetLength()
{
    return 3.5;
}

double C103d::GetWeight()
{
    return 13.16;
}
