/*
 * Fixes a threaded rod's length and a matching weight, which works out at 5/3 per inch.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C078, CThreadedRod, kVersionableSchema)

C078::C078(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C078::GetCatalogueIndex()
{
    return 359;
}

double C078::GetLength()
{
    return 11.5;
}

double C078::GetWeight()
{
    return 19.166666666666668;
}
