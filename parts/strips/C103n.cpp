/*
 * Flat girder of 6.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103n, CFlatGirder, kVersionableSchema)

C103n::C103n(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103n::GetCatalogueIndex()
{
    return 430;
}

double C103n::GetLength()
{
    return 6.5;
}
