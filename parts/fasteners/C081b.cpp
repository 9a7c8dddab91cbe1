/*
 * Defines a threaded rod 1.28125 (1 9/32) long, index 373, set up with no holes.
 */
#include "parts/fasteners/ThreadedRod.h"

TV_IMPLEMENT_SERIAL(C081b, CThreadedRod, kVersionableSchema)

C081b::C081b(CModel* model) : CThreadedRod(model)
{
    Init(model, 0);
}

int C081b::GetCatalogueIndex()
{
    return 373;
}

double C081b::GetLength()
{
    return 1.28125;
}
