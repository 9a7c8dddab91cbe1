/*
 * Girder bracket of 3.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161e, CGirderBracket, kVersionableSchema)

C161e::C161e(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161e::GetCatalogueIndex()
{
    return 571;
}

double C161e::GetLength()
{
    return 3.5;
}
