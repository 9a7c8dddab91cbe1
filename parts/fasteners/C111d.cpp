/*
 * Gives CBolt the index 456, a length of 1.125 and its own weight, without holes.
 */
#include "parts/fasteners/C111d.h"

TV_IMPLEMENT_SERIAL(C111d, CBolt, kVersionableSchema)

C111d::C111d(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111d::GetCatalogueIndex()
{
    return 456;
}

double C111d::GetLength()
{
    return 1.125;
}

double C111d::GetWeight()
{
    return 1.3;
}
