/*
 * Closed double braced girder of 5.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100_2, CBracedGirderDouble, kVersionableSchema)

C100_2::C100_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C100_2::GetCatalogueIndex()
{
    return 411;
}

double C100_2::GetLength()
{
    return 5.5;
}
