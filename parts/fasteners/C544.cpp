/*
 * Bolt with catalogue index 912, length 0.375 and head radius 0.171875; a slot depth of 0 leaves
 * the head plain.
 */
#include "parts/fasteners/C544.h"

TV_IMPLEMENT_SERIAL(C544, CBolt, kVersionableSchema)

C544::C544(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C544::GetCatalogueIndex()
{
    return 912;
}

double C544::GetLength()
{
    return 0.375;
}

double C544::GetHeadRadius()
{
    return 0.171875;
}

double C544::GetHeadSlotDepth()
{
    return 0.0;
}

double C544::GetWeight()
{
    return 1.0;
}
