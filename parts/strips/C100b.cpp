/*
 * Braced girder of 6.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100b, CBracedGirder, kVersionableSchema)

C100b::C100b(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C100b::GetCatalogueIndex()
{
    return 416;
}

double C100b::GetLength()
{
    return 6.5;
}
