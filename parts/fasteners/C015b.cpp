/*
 * Defines a rod of length 4 and weight 10, exactly 2.5 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C015b, CRod, kVersionableSchema)

C015b::C015b(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C015b::GetCatalogueIndex()
{
    return 60;
}

double C015b::GetLength()
{
    return 4.0;
}

double C015b::GetWeight()
{
    return 10.0;
}
