/*
 * Flat girder of 5.5 inches whose fixed weight works out at 3.76 per inch.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103, CFlatGirder, kVersionableSchema)

C103::C103(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103::GetCatalogueIndex()
{
    return 418;
}

double C103::GetLength()
{
    return 5.5;
}

double C103::GetWeight()
{
    return 20.68;
}
