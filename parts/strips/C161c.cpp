/*
 * Girder bracket of 2.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161c, CGirderBracket, kVersionableSchema)

C161c::C161c(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161c::GetCatalogueIndex()
{
    return 569;
}

double C161c::GetLength()
{
    return 2.5;
}
