/*
 * Defines a rod of length 3 whose weight equals 3 * 30 / 11.5.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C016b, CRod, kVersionableSchema)

C016b::C016b(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C016b::GetCatalogueIndex()
{
    return 63;
}

double C016b::GetLength()
{
    return 3.0;
}

double C016b::GetWeight()
{
    return 7.826086956521739;
}
