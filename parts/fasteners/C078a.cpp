/*
 * Fixes a threaded rod's length at 12 and leaves its weight to CThreadedRod.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C078a, CThreadedRod, kVersionableSchema)

C078a::C078a(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C078a::GetCatalogueIndex()
{
    return 361;
}

double C078a::GetLength()
{
    return 12.0;
}
