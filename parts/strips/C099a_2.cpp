/*
 * Closed double braced girder of 9.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C099a_2, CBracedGirderDouble, kVersionableSchema)

C099a_2::C099a_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C099a_2::GetCatalogueIndex()
{
    return 402;
}

double C099a_2::GetLength()
{
    return 9.5;
}
