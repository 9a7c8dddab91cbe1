/*
 * A square nut that takes its shape from CSquareNut and its defaults from the model.
 */
#include "parts/fasteners/C037a.h"

TV_IMPLEMENT_SERIAL(C037a, CSquareNut, kVersionableSchema)

C037a::C037a(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C037a::GetCatalogueIndex()
{
    return 238;
}
