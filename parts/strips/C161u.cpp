/*
 * Girder bracket of 24.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161u, CGirderBracket, kVersionableSchema)

C161u::C161u(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161u::GetCatalogueIndex()
{
    return 584;
}

double C161u::GetLength()
{
    return 24.5;
}
