/*
 * Defines a threaded rod 6.0 long, index 364, weighing 10.0, which is 5/3 per unit of length.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C079a, CThreadedRod, kVersionableSchema)

C079a::C079a(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C079a::GetCatalogueIndex()
{
    return 364;
}

double C079a::GetLength()
{
    return 6.0;
}

double C079a::GetWeight()
{
    return 10.0;
}
