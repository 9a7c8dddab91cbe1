/*
 * Defines a threaded rod 1.5 long, index 372; it asks Init for no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C081a, CThreadedRod, kVersionableSchema)

C081a::C081a(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C081a::GetCatalogueIndex()
{
    return 372;
}

double C081a::GetLength()
{
    return 1.5;
}
