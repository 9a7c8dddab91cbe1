/*
 * Defines a rod of length 6.5 whose weight comes to about 2.56 per unit length.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C014, CRod, kVersionableSchema)

C014::C014(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C014::GetCatalogueIndex()
{
    return 56;
}

double C014::GetLength()
{
    return 6.5;
}

double C014::GetWeight()
{
    return 16.666666666666668;
}
