/*
 * Flat girder of 4.5 inches whose weight literal is 3.76 per inch, give or take floating-point
 * rounding.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103c, CFlatGirder, kVersionableSchema)

C103c::C103c(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103c::GetCatalogueIndex()
{
    return 421;
}

double C103c::GetLength()
{
    return 4.5;
}

double C103c::GetWeight()
{
    return 16.919999999999998;
}
