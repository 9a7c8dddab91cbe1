#include "parts/fasteners/PivotBolt.h"

TV_IMPLEMENT_SERIAL(C147h, CPivotBolt, kVersionableSchema)

C147h::C147h(CModel* model) : CPivotBolt(model)
{
    Init(model, 0);
}

int C147h::GetCatalogueIndex()
{
    return 554;
}

// Computed, so that the whole length is the nominal size.
double C147h::GetPivotLength()
{
    return 0.8125 - GetThreadLength();
}

double C147h::GetThreadLength()
{
    return 0.25;
}
