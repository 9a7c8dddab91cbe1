/*
 * Flat girder of 18.5 inches whose weight follows GetLength at 3.76 per inch, so 69.56 here.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103t, CFlatGirder, kVersionableSchema)

C103t::C103t(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103t::GetCatalogueIndex()
{
    return 435;
}

double C103t::GetLength()
{
    return 18.5;
}

double C103t::GetWeight()
{
    return 3.76 * GetLength();
}
