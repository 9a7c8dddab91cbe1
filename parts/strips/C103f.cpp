/*
 * Flat girder of 2.5 inches whose weight literal is 3.76 per inch, give or take floating-point
 * rounding.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103f, CFlatGirder, kVersionableSchema)

C103f::C103f(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103f::GetCatalogueIndex()
{
    return 424;
}

double C103f::GetLength()
{
    return 2.5;
}

double C103f::GetWeight()
{
    return 9.399999999999999;
}
