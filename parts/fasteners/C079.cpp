/*
 * Fixes a threaded rod's length at 8; CThreadedRod supplies the weight.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C079, CThreadedRod, kVersionableSchema)

C079::C079(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C079::GetCatalogueIndex()
{
    return 363;
}

double C079::GetLength()
{
    return 8.0;
}
