/*
 * Tri-axle rod with catalogue index 850, its length given as 75 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C316b, CTriAxleRod, kVersionableSchema)

C316b::C316b(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C316b::GetCatalogueIndex()
{
    return 850;
}

double C316b::GetLength()
{
    return 75 * kMillimetre;
}
