/*
 * A pivot bolt with fixed lengths: 0.375 of pivot plus 0.25 of thread makes 0.625.
 */
#include "parts/fasteners/PivotBolt.h"

TV_IMPLEMENT_SERIAL(C147b, CPivotBolt, kVersionableSchema)

C147b::C147b(CModel* model) : CPivotBolt(model)
{
    Init(model, 0);
}

int C147b::GetCatalogueIndex()
{
    return 545;
}

double C147b::GetPivotLength()
{
    return 0.375;
}

double C147b::GetThreadLength()
{
    return 0.25;
}
