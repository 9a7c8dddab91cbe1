/*
 * Closed double braced girder of 7.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099b_2, CBracedGirderDouble, kVersionableSchema)

C099b_2::C099b_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C099b_2::GetCatalogueIndex()
{
    return 405;
}

double C099b_2::GetLength()
{
    return 7.5;
}
