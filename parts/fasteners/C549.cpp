/*
 * Pivot rod with catalogue index 915 and a length of 2.0.
 */
#include "parts/fasteners/PivotRod.h"

TV_IMPLEMENT_SERIAL(C549, CPivotRod, kVersionableSchema)

C549::C549(CModel* model) : CPivotRod(model)
{
    Init(model, 0);
}

int C549::GetCatalogueIndex()
{
    return 915;
}

double C549::GetLength()
{
    return 2.0;
}
