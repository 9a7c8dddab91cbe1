/*
 * Girder bracket of 1 inch, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161a, CGirderBracket, kVersionableSchema)

C161a::C161a(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161a::GetCatalogueIndex()
{
    return 567;
}

double C161a::GetLength()
{
    return 1.0;
}
