/*
 * Closed double braced girder of 12.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099_2, CBracedGirderDouble, kVersionableSchema)

C099_2::C099_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C099_2::GetCatalogueIndex()
{
    return 399;
}

double C099_2::GetLength()
{
    return 12.5;
}
