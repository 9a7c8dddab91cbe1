/*
 * Allen bolt with catalogue index 455 and a length of 0.375.
 */
#include "parts/fasteners/AllenBolt.h"

TV_IMPLEMENT_SERIAL(Ca111c, CAllenBolt, kVersionableSchema)

Ca111c::Ca111c(CModel* model) : CAllenBolt(model)
{
    Init(model, 0);
}

int Ca111c::GetCatalogueIndex()
{
    return 455;
}

double Ca111c::GetLength()
{
    return 0.375;
}
