/*
 * Closed double braced girder of 4.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100a_2, CBracedGirderDouble, kVersionableSchema)

C100a_2::C100a_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C100a_2::GetCatalogueIndex()
{
    return 414;
}

double C100a_2::GetLength()
{
    return 4.5;
}
