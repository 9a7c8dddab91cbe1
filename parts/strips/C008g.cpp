/*
 * Registers an angle girder 4.0 long at catalogue index 33, setting no weight here.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C008g, CAngleGirder, kVersionableSchema)

C008g::C008g(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C008g::GetCatalogueIndex()
{
    return 33;
}

double C008g::GetLength()
{
    return 4.0;
}
