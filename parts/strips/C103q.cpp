/*
 * Flat girder of 10.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103q, CFlatGirder, kVersionableSchema)

C103q::C103q(CModel* model) : CFlatGirder(model)
{
    SetUpFromModel(model);
}

int C103q::GetCatalogueIndex()
{
    return 432;
}

double C103q::GetLength()
{
    return 10.5;
}
