/*
 * Closed double braced girder of 2.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C098_2, CBracedGirderDouble, kVersionableSchema)

C098_2::C098_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C098_2::GetCatalogueIndex()
{
    return 396;
}

double C098_2::GetLength()
{
    return 2.5;
}
