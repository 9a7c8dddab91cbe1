/*
 * Tri-axle rod with catalogue index 852, its length given as 32 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C318c, CTriAxleRod, kVersionableSchema)

C318c::C318c(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C318c::GetCatalogueIndex()
{
    return 852;
}

double C318c::GetLength()
{
    return 32 * kMillimetre;
}
