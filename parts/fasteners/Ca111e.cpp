/*
 * Allen bolt with catalogue index 459 and a length of 1.0.
 */
#include "parts/fasteners/AllenBolt.h"

TV_IMPLEMENT_SERIAL(Ca111e, CAllenBolt, kVersionableSchema)

Ca111e::Ca111e(CModel* model) : CAllenBolt(model)
{
    Init(model, 0);
}

int Ca111e::GetCatalogueIndex()
{
    return 459;
}

double Ca111e::GetLength()
{
    return 1.0;
}
