/*
 * Open double braced girder of 4.5 inches, initialised with its hole count once the base exists.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100a_3, CBracedGirderDouble, kVersionableSchema)

C100a_3::C100a_3(CModel* model) : CBracedGirderDoubleOpen(model)
{
    Init(model, GetHoleCount());
}

int C100a_3::GetCatalogueIndex()
{
    return 415;
}

double C100a_3::GetLength()
{
    return 4.5;
}
