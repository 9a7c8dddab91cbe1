/*
 * Braced girder of 5.5 inches, initialised with its hole count after the base is built.
 */
#include "parts/strips/BracedGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C100, CBracedGirder, kVersionableSchema)

C100::C100(CModel* model) : CBracedGirder(model)
{
    Init(model, GetHoleCount());
}

int C100::GetCatalogueIndex()
{
    return 410;
}

double C100::GetLength()
{
    return 5.5;
}
