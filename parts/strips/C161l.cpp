/*
 * Girder bracket of 7.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161l, CGirderBracket, kVersionableSchema)

C161l::C161l(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161l::GetCatalogueIndex()
{
    return 576;
}

double C161l::GetLength()
{
    return 7.5;
}
