/*
 * Girder bracket of 18.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161t, CGirderBracket, kVersionableSchema)

C161t::C161t(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161t::GetCatalogueIndex()
{
    return 583;
}

double C161t::GetLength()
{
    return 18.5;
}
