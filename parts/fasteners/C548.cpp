/*
 * Pivot rod with catalogue index 914 and a length of 3.5.
 */
#include "parts/fasteners/PivotRod.h"

TV_IMPLEMENT_SERIAL(C548, CPivotRod, kVersionableSchema)

C548::C548(CModel* model) : CPivotRod(model)
{
    Init(model, 0);
}

int C548::GetCatalogueIndex()
{
    return 914;
}

double C548::GetLength()
{
    return 3.5;
}
