/*
 * Rod with catalogue index 797, a length of 9.0 and a weight of 8.0.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C252, CRod, kVersionableSchema)

C252::C252(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C252::GetCatalogueIndex()
{
    return 797;
}

double C252::GetLength()
{
    return 9.0;
}

double C252::GetWeight()
{
    return 8.0;
}
