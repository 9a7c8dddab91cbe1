/*
 * Allen bolt with catalogue index 457 and a length of 1.125.
 */
#include "parts/fasteners/AllenBolt.h"

TV_IMPLEMENT_SERIAL(Ca111d, CAllenBolt, kVersionableSchema)

Ca111d::Ca111d(CModel* model) : CAllenBolt(model)
{
    Init(model, 0);
}

int Ca111d::GetCatalogueIndex()
{
    return 457;
}

double Ca111d::GetLength()
{
    return 1.125;
}
