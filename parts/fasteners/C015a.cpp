/*
 * Defines a rod of length 4.5 and weight 11.6, about 2.58 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C015a, CRod, kVersionableSchema)

C015a::C015a(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C015a::GetCatalogueIndex()
{
    return 59;
}

double C015a::GetLength()
{
    return 4.5;
}

double C015a::GetWeight()
{
    return 11.6;
}
