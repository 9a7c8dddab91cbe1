/*
 * Girder bracket of 3 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161d, CGirderBracket, kVersionableSchema)

C161d::C161d(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161d::GetCatalogueIndex()
{
    return 570;
}

double C161d::GetLength()
{
    return 3.0;
}
