/*
 * Defines a rod of length 3.5 and weight 8.8, about 2.51 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C016, CRod, kVersionableSchema)

C016::C016(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C016::GetCatalogueIndex()
{
    return 61;
}

double C016::GetLength()
{
    return 3.5;
}

double C016::GetWeight()
{
    return 8.8;
}
