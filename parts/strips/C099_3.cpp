/*
 * Open double braced girder of 12.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099_3, CBracedGirderDouble, kVersionableSchema)

C099_3::C099_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C099_3::GetCatalogueIndex()
{
    return 400;
}

double C099_3::GetLength()
{
    return 12.5;
}
