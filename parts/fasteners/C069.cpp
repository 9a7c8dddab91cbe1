/*
 * Fixes the length, head radius and weight of a set screw, and leaves its head height to CBolt.
 */
#include "parts/fasteners/C069.h"

TV_IMPLEMENT_SERIAL(C069, CBolt, kVersionableSchema)

C069::C069(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C069::GetCatalogueIndex()
{
    return 309;
}

double C069::GetLength()
{
    return 0.15625;
}

double C069::GetHeadRadius()
{
    return 0.09375;
}

double C069::GetWeight()
{
    return 0.6666666666666666;
}
