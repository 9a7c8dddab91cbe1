/*
 * Allen bolt with catalogue index 450 and a length of 0.75.
 */
#include "parts/fasteners/AllenBolt.h"

TV_IMPLEMENT_SERIAL(Ca111, CAllenBolt, kVersionableSchema)

Ca111::Ca111(CModel* model) : CAllenBolt(model)
{
    Init(model, 0);
}

int Ca111::GetCatalogueIndex()
{
    return 450;
}

double Ca111::GetLength()
{
    return 0.75;
}
