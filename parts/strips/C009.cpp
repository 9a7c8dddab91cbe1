/*
 * Registers an angle girder 5.5 long at catalogue index 34, giving its own weight of 21.5.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C009, CAngleGirder, kVersionableSchema)

C009::C009(CModel* model) : CAngleGirder(model)
{
    SetUpFromModel(model);
}

int C009::GetCatalogueIndex()
{
    return 34;
}

double C009::GetLength()
{
    return 5.5;
}

double C009::GetWeight()
{
    return 21.5;
}
