/*
 * Flat girder of 3 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103e, CFlatGirder, kVersionableSchema)

C103e::C103e(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103e::GetCatalogueIndex()
{
    return 423;
}

double C103e::GetLength()
{
    return 3.0;
}

double C103e::GetWeight()
{
    return 11.28;
}
