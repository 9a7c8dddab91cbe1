/*
 * Braced girder of 15.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099c, CBracedGirder, kVersionableSchema)

C099c::C099c(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C099c::GetCatalogueIndex()
{
    return 407;
}

double C099c::GetLength()
{
    return 15.5;
}
