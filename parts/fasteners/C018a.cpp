/*
 * Defines a rod of length 1.5 and weight 4, about 2.67 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C018a, CRod, kVersionableSchema)

C018a::C018a(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C018a::GetCatalogueIndex()
{
    return 65;
}

double C018a::GetLength()
{
    return 1.5;
}

double C018a::GetWeight()
{
    return 4.0;
}
