/*
 * Girder bracket of 12.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161r, CGirderBracket, kVersionableSchema)

C161r::C161r(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161r::GetCatalogueIndex()
{
    return 581;
}

double C161r::GetLength()
{
    return 12.5;
}
