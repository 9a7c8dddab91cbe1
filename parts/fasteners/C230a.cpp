/*
 * Keyway rod with catalogue index 746 and a length of 2.5.
 */
#include "parts/fasteners/KeywayRod.h"

TV_IMPLEMENT_SERIAL(C230a, CKeywayRod, kVersionableSchema)

C230a::C230a(CModel* model) : CKeywayRod(model)
{
    Init(model, 0);
}

int C230a::GetCatalogueIndex()
{
    return 746;
}

double C230a::GetLength()
{
    return 2.5;
}
