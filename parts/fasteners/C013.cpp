/*
 * Defines a rod of length 11.5 and weight 30, about 2.61 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C013, CRod, kVersionableSchema)

C013::C013(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C013::GetCatalogueIndex()
{
    return 51;
}

double C013::GetLength()
{
    return 11.5;
}

double C013::GetWeight()
{
    return 30.0;
}
