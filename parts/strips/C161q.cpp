/*
 * Girder bracket of 11.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161q, CGirderBracket, kVersionableSchema)

C161q::C161q(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161q::GetCatalogueIndex()
{
    return 580;
}

double C161q::GetLength()
{
    return 11.5;
}
