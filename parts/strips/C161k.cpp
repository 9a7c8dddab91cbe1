/*
 * Girder bracket of 6.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161k, CGirderBracket, kVersionableSchema)

C161k::C161k(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161k::GetCatalogueIndex()
{
    return 575;
}

double C161k::GetLength()
{
    return 6.5;
}
