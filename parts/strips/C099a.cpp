/*
 * Braced girder of 9.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099a, CBracedGirder, kVersionableSchema)

C099a::C099a(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C099a::GetCatalogueIndex()
{
    return 401;
}

double C099a::GetLength()
{
    return 9.5;
}
