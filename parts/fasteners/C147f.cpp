#include "parts/fasteners/PivotBolt.h"

TV_IMPLEMENT_SERIAL(C147f, CAllenPivotBolt, kVersionableSchema)

C147f::C147f(CModel* model) : CAllenPivotBolt(model)
{
    Init(model, 0);
}

int C147f::GetCatalogueIndex()
{
    return 550;
}

// Computed, so that the whole length is the nominal size.
double C147f::GetPivotLength()
{
    return 0.75 - GetThreadLength();
}

double C147f::GetThreadLength()
{
    return 0.25;
}
