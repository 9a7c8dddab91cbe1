/*
 * Threaded rod with catalogue index 925, a length of 2.0 and a weight of 10/3.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C563, CThreadedRod, kVersionableSchema)

C563::C563(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C563::GetCatalogueIndex()
{
    return 925;
}

double C563::GetLength()
{
    return 2.0;
}

double C563::GetWeight()
{
    return 3.3333333333333335;
}
