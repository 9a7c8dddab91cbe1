/*
 * Pivot rod with catalogue index 916 and a length of 0.625.
 */
#include "parts/fasteners/PivotRod.h"

TV_IMPLEMENT_SERIAL(C550, CPivotRod, kVersionableSchema)

C550::C550(CModel* model) : CPivotRod(model)
{
    Init(model, 0);
}

int C550::GetCatalogueIndex()
{
    return 916;
}

double C550::GetLength()
{
    return 0.625;
}
