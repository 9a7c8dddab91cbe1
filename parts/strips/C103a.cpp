/*
 * Flat girder of 9.5 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103a, CFlatGirder, kVersionableSchema)

C103a::C103a(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103a::GetCatalogueIndex()
{
    return 419;
}

double C103a::GetLength()
{
    return 9.5;
}

double C103a::GetWeight()
{
    return 35.72;
}
