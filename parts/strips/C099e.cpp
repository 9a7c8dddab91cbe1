/*
 * Braced girder of 24.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099e, CBracedGirder, kVersionableSchema)

C099e::C099e(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C099e::GetCatalogueIndex()
{
    return 409;
}

double C099e::GetLength()
{
    return 24.5;
}
