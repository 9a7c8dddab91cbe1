/*
 * Keyway rod with catalogue index 748 and a length of 3.0.
 */
#include "parts/fasteners/KeywayRod.h"

TV_IMPLEMENT_SERIAL(C230c, CKeywayRod, kVersionableSchema)

C230c::C230c(CModel* model) : CKeywayRod(model)
{
    Init(model, 0);
}

int C230c::GetCatalogueIndex()
{
    return 748;
}

double C230c::GetLength()
{
    return 3.0;
}
