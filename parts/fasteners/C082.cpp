/*
 * Defines a threaded rod 1.0 long, index 374; its weight of about 1.67 is 5/3 per unit.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C082, CThreadedRod, kVersionableSchema)

C082::C082(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C082::GetCatalogueIndex()
{
    return 374;
}

double C082::GetLength()
{
    return 1.0;
}

double C082::GetWeight()
{
    return 1.6666666666666667;
}
