/*
 * Tri-axle rod with catalogue index 849, its length given as 65 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C316a, CTriAxleRod, kVersionableSchema)

C316a::C316a(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C316a::GetCatalogueIndex()
{
    return 849;
}

double C316a::GetLength()
{
    return 65 * kMillimetre;
}
