/*
 * Fixes a threaded rod's length at 9.5, with its weight left to CThreadedRod.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C078c, CThreadedRod, kVersionableSchema)

C078c::C078c(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C078c::GetCatalogueIndex()
{
    return 362;
}

double C078c::GetLength()
{
    return 9.5;
}
