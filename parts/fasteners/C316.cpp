/*
 * Tri-axle rod with catalogue index 848, its length given as 90 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C316, CTriAxleRod, kVersionableSchema)

C316::C316(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C316::GetCatalogueIndex()
{
    return 848;
}

double C316::GetLength()
{
    return 90 * kMillimetre;
}
