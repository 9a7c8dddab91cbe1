/*
 * Open double braced girder of 2.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C098_3, CBracedGirderDouble, kVersionableSchema)

C098_3::C098_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C098_3::GetCatalogueIndex()
{
    return 397;
}

double C098_3::GetLength()
{
    return 2.5;
}
