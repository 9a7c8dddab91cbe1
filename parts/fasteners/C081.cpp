/*
 * Defines a threaded rod 2.0 long, index 371; its weight is 2.0 × 5/3, about 3.33.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C081, CThreadedRod, kVersionableSchema)

C081::C081(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C081::GetCatalogueIndex()
{
    return 371;
}

double C081::GetLength()
{
    return 2.0;
}

double C081::GetWeight()
{
    return 3.3333333333333335;
}
