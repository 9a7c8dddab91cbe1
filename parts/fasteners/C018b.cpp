/*
 * Defines a rod of length 1 and weight 2, so 2 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C018b, CRod, kVersionableSchema)

C018b::C018b(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C018b::GetCatalogueIndex()
{
    return 66;
}

double C018b::GetLength()
{
    return 1.0;
}

double C018b::GetWeight()
{
    return 2.0;
}
