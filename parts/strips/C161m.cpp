/*
 * Girder bracket of 8.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161m, CGirderBracket, kVersionableSchema)

C161m::C161m(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161m::GetCatalogueIndex()
{
    return 577;
}

double C161m::GetLength()
{
    return 8.5;
}
