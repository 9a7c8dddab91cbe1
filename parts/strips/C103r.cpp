/*
 * Flat girder of 24.5 inches whose weight follows GetLength at 3.76 per inch, so 92.12 here.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103r, CFlatGirder, kVersionableSchema)

C103r::C103r(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103r::GetCatalogueIndex()
{
    return 433;
}

double C103r::GetLength()
{
    return 24.5;
}

double C103r::GetWeight()
{
    return 3.76 * GetLength();
}
