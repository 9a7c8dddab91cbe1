/*
 * Tri-axle rod with catalogue index 845, its length given as 130 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C315, CTriAxleRod, kVersionableSchema)

C315::C315(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C315::GetCatalogueIndex()
{
    return 845;
}

double C315::GetLength()
{
    return 130 * kMillimetre;
}
