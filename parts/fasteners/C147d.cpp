#include "parts/fasteners/PivotBolt.h"

TV_IMPLEMENT_SERIAL(C147d, CAllenPivotBolt, kVersionableSchema)

C147d::C147d(CModel* model) : CAllenPivotBolt(model)
{
    Init(model, 0);
}

int C147d::GetCatalogueIndex()
{
    return 548;
}

// Computed, so that the whole length is the nominal size.
double C147d::GetPivotLength()
{
    return 0.5625 - GetThreadLength();
}

double C147d::GetThreadLength()
{
    return 0.25;
}
