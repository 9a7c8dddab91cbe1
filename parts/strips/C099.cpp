/*
 * Braced girder of 12.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099, CBracedGirder, kVersionableSchema)

C099::C099(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C099::GetCatalogueIndex()
{
    return 398;
}

double C099::GetLength()
{
    return 12.5;
}
