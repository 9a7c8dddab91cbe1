/*
 * Closed double braced girder of 3 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C097a, CBracedGirderDouble, kVersionableSchema)

C097a::C097a(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C097a::GetCatalogueIndex()
{
    return 394;
}

double C097a::GetLength()
{
    return 3.0;
}
