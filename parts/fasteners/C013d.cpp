/*
 * Defines a rod of length 9.5 and sets no weight here.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C013d, CRod, kVersionableSchema)

C013d::C013d(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C013d::GetCatalogueIndex()
{
    return 55;
}

double C013d::GetLength()
{
    return 9.5;
}
