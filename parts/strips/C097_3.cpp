/*
 * Open double braced girder of 3.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C097_3, CBracedGirderDouble, kVersionableSchema)

C097_3::C097_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C097_3::GetCatalogueIndex()
{
    return 393;
}

double C097_3::GetLength()
{
    return 3.5;
}
