/*
 * Girder bracket of 5.5 inches, set up from the model after its base is built.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C161h, CGirderBracket, kVersionableSchema)

C161h::C161h(CModel* model) : CGirderBracket(model)
{
    SetUpFromModel(model);
}

int C161h::GetCatalogueIndex()
{
    return 574;
}

double C161h::GetLength()
{
    return 5.5;
}
