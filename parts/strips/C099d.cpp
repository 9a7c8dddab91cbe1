/*
 * Braced girder of 18.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099d, CBracedGirder, kVersionableSchema)

C099d::C099d(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C099d::GetCatalogueIndex()
{
    return 408;
}

double C099d::GetLength()
{
    return 18.5;
}
