/*
 * Defines a rod of length 8 and weight 20.5, about 2.56 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C013a, CRod, kVersionableSchema)

C013a::C013a(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C013a::GetCatalogueIndex()
{
    return 52;
}

double C013a::GetLength()
{
    return 8.0;
}

double C013a::GetWeight()
{
    return 20.5;
}
