/*
 * Girder bracket of 15.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161s, CGirderBracket, kVersionableSchema)

C161s::C161s(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161s::GetCatalogueIndex()
{
    return 582;
}

double C161s::GetLength()
{
    return 15.5;
}
