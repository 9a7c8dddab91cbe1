/*
 * Keyway rod with catalogue index 747 and a length of 1.5.
 */
#include "parts/fasteners/KeywayRod.h"

TV_IMPLEMENT_SERIAL(C230b, CKeywayRod, kVersionableSchema)

C230b::C230b(CModel* model) : CKeywayRod(model)
{
    Init(model, 0);
}

int C230b::GetCatalogueIndex()
{
    return 747;
}

double C230b::GetLength()
{
    return 1.5;
}
