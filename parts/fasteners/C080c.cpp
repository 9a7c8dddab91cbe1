/*
 * Defines a threaded rod 3.0 long, index 368, weighing 5.0, again 5/3 per unit of length.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C080c, CThreadedRod, kVersionableSchema)

C080c::C080c(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C080c::GetCatalogueIndex()
{
    return 368;
}

double C080c::GetLength()
{
    return 3.0;
}

double C080c::GetWeight()
{
    return 5.0;
}
