/*
 * Open double braced girder of 9.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099a_3, CBracedGirderDouble, kVersionableSchema)

C099a_3::C099a_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C099a_3::GetCatalogueIndex()
{
    return 403;
}

double C099a_3::GetLength()
{
    return 9.5;
}
