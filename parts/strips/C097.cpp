/*
 * Braced girder of 3.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C097, CBracedGirder, kVersionableSchema)

C097::C097(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C097::GetCatalogueIndex()
{
    return 391;
}

double C097::GetLength()
{
    return 3.5;
}
