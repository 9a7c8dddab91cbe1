/*
 * Braced girder of 4.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100a, CBracedGirder, kVersionableSchema)

C100a::C100a(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C100a::GetCatalogueIndex()
{
    return 413;
}

double C100a::GetLength()
{
    return 4.5;
}
