/*
 * Girder bracket of 4.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161g, CGirderBracket, kVersionableSchema)

C161g::C161g(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161g::GetCatalogueIndex()
{
    return 573;
}

double C161g::GetLength()
{
    return 4.5;
}
