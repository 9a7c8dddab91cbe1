/*
 * Defines a rod of length 5 and weight 12.5, exactly 2.5 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C015, CRod, kVersionableSchema)

C015::C015(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C015::GetCatalogueIndex()
{
    return 58;
}

double C015::GetLength()
{
    return 5.0;
}

double C015::GetWeight()
{
    return 12.5;
}
