/*
 * Girder bracket of 9.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161n, CGirderBracket, kVersionableSchema)

C161n::C161n(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161n::GetCatalogueIndex()
{
    return 578;
}

double C161n::GetLength()
{
    return 9.5;
}
