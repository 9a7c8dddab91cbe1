/*
 * Flat girder of 1 inch whose weight follows GetLength at 3.76 per inch, so 3.76 here.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103l, CFlatGirder, kVersionableSchema)

C103l::C103l(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103l::GetCatalogueIndex()
{
    return 428;
}

double C103l::GetLength()
{
    return 1.0;
}

double C103l::GetWeight()
{
    return 3.76 * GetLength();
}
