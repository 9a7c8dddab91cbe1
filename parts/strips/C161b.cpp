/*
 * Girder bracket of 1.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161b, CGirderBracket, kVersionableSchema)

C161b::C161b(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161b::GetCatalogueIndex()
{
    return 568;
}

double C161b::GetLength()
{
    return 1.5;
}
