/*
 * Tri-axle rod with catalogue index 846, its length given as 115 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C315a, CTriAxleRod, kVersionableSchema)

C315a::C315a(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C315a::GetCatalogueIndex()
{
    return 846;
}

double C315a::GetLength()
{
    return 115 * kMillimetre;
}
