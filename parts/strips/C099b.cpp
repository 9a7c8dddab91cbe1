/*
 * Braced girder of 7.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099b, CBracedGirder, kVersionableSchema)

C099b::C099b(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C099b::GetCatalogueIndex()
{
    return 404;
}

double C099b::GetLength()
{
    return 7.5;
}
