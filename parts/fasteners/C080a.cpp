/*
 * Defines a threaded rod 3.5 long, index 366, with its own weight of 6.0 and no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C080a, CThreadedRod, kVersionableSchema)

C080a::C080a(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C080a::GetCatalogueIndex()
{
    return 366;
}

double C080a::GetLength()
{
    return 3.5;
}

double C080a::GetWeight()
{
    return 6.0;
}
