/*
 * Girder bracket of 2 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161, CGirderBracket, kVersionableSchema)

C161::C161(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161::GetCatalogueIndex()
{
    return 566;
}

double C161::GetLength()
{
    return 2.0;
}
