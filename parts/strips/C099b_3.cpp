/*
 * Open double braced girder of 7.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099b_3, CBracedGirderDouble, kVersionableSchema)

C099b_3::C099b_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C099b_3::GetCatalogueIndex()
{
    return 406;
}

double C099b_3::GetLength()
{
    return 7.5;
}
