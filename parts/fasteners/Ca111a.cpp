/*
 * Allen bolt with catalogue index 452 and a length of 0.5.
 */
#include "parts/fasteners/AllenBolt.h"

TV_IMPLEMENT_SERIAL(Ca111a, CAllenBolt, kVersionableSchema)

Ca111a::Ca111a(CModel* model) : CAllenBolt(model)
{
    Init(model, 0);
}

int Ca111a::GetCatalogueIndex()
{
    return 452;
}

double Ca111a::GetLength()
{
    return 0.5;
}
