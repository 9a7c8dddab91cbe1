/*
 * Defines a threaded rod 4.0 long, index 370; it asks Init for no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C080e, CThreadedRod, kVersionableSchema)

C080e::C080e(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C080e::GetCatalogueIndex()
{
    return 370;
}

double C080e::GetLength()
{
    return 4.0;
}
