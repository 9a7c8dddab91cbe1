/*
 * Closed double braced girder of 3.5 inches, initialised with its hole count after the base is
 * built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C097_2, CBracedGirderDouble, kVersionableSchema)

C097_2::C097_2(CModel* model) : CBracedGirderDoubleClosed(model)
{
    Init(model, GetHoleCount());
}

int C097_2::GetCatalogueIndex()
{
    return 392;
}

double C097_2::GetLength()
{
    return 3.5;
}
