/*
 * Defines a rod of length 0.5 and sets no weight here.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C018d, CRod, kVersionableSchema)

C018d::C018d(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C018d::GetCatalogueIndex()
{
    return 68;
}

double C018d::GetLength()
{
    return 0.5;
}
