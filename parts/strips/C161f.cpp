/*
 * Girder bracket of 4 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161f, CGirderBracket, kVersionableSchema)

C161f::C161f(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161f::GetCatalogueIndex()
{
    return 572;
}

double C161f::GetLength()
{
    return 4.0;
}
