/*
 * Open double braced girder of 5.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100_3, CBracedGirderDouble, kVersionableSchema)

C100_3::C100_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C100_3::GetCatalogueIndex()
{
    return 412;
}

double C100_3::GetLength()
{
    return 5.5;
}
