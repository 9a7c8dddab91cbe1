/*
 * Flat girder of 15.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103u, CFlatGirder, kVersionableSchema)

C103u::C103u(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103u::GetCatalogueIndex()
{
    return 436;
}

double C103u::GetLength()
{
    return 15.5;
}
