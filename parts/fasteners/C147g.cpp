#include "parts/fasteners/PivotBolt.h"

TV_IMPLEMENT_SERIAL(C147g, CAllenPivotBolt, kVersionableSchema)

C147g::C147g(CModel* model) : CAllenPivotBolt(model)
{
    Init(model, 0);
}

int C147g::GetCatalogueIndex()
{
    return 552;
}

// Computed, so that the whole length is the nominal size.
double C147g::GetPivotLength()
{
    return 0.90625 - GetThreadLength();
}

double C147g::GetThreadLength()
{
    return 0.34375;
}
