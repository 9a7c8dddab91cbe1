/*
 * Defines a rod of length 2.5 whose weight equals 2.5 * 30 / 11.5.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C016a, CRod, kVersionableSchema)

C016a::C016a(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C016a::GetCatalogueIndex()
{
    return 62;
}

double C016a::GetLength()
{
    return 2.5;
}

double C016a::GetWeight()
{
    return 6.521739130434783;
}
