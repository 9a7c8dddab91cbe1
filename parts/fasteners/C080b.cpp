/*
 * Defines a threaded rod 4.5 long, index 367; it asks Init for no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C080b, CThreadedRod, kVersionableSchema)

C080b::C080b(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C080b::GetCatalogueIndex()
{
    return 367;
}

double C080b::GetLength()
{
    return 4.5;
}
