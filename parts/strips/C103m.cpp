/*
 * Flat girder of 4 inches, set up from the model after its base is built.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103m, CFlatGirder, kVersionableSchema)

C103m::C103m(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103m::GetCatalogueIndex()
{
    return 429;
}

double C103m::GetLength()
{
    return 4.0;
}
