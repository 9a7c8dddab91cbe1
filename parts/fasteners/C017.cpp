/*
 * Defines a rod of length 2 and weight 5, exactly 2.5 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C017, CRod, kVersionableSchema)

C017::C017(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C017::GetCatalogueIndex()
{
    return 64;
}

double C017::GetLength()
{
    return 2.0;
}

double C017::GetWeight()
{
    return 5.0;
}
