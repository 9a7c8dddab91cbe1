/*
 * Flat girder of 36.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103s, CFlatGirder, kVersionableSchema)

C103s::C103s(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103s::GetCatalogueIndex()
{
    return 434;
}

double C103s::GetLength()
{
    return 36.5;
}
