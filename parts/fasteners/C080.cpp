/*
 * Defines a threaded rod 5.0 long, index 365, set up with no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C080, CThreadedRod, kVersionableSchema)

C080::C080(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C080::GetCatalogueIndex()
{
    return 365;
}

double C080::GetLength()
{
    return 5.0;
}
