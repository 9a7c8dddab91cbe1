/*
 * Girder bracket of 10.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161p, CGirderBracket, kVersionableSchema)

C161p::C161p(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161p::GetCatalogueIndex()
{
    return 579;
}

double C161p::GetLength()
{
    return 10.5;
}
