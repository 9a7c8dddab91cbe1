/*
 * Braced girder of 2.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C098, CBracedGirder, kVersionableSchema)

C098::C098(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C098::GetCatalogueIndex()
{
    return 395;
}

double C098::GetLength()
{
    return 2.5;
}
