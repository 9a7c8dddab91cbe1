/*
 * Flat girder of 8.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103p, CFlatGirder, kVersionableSchema)

C103p::C103p(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103p::GetCatalogueIndex()
{
    return 431;
}

double C103p::GetLength()
{
    return 8.5;
}
