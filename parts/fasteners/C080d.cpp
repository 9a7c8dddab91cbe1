/*
 * Defines a threaded rod 2.5 long, index 369; it asks Init for no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C080d, CThreadedRod, kVersionableSchema)

C080d::C080d(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C080d::GetCatalogueIndex()
{
    return 369;
}

double C080d::GetLength()
{
    return 2.5;
}
