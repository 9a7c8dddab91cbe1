/*
 * Tri-axle rod with catalogue index 847, its length given as 100 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C315b, CTriAxleRod, kVersionableSchema)

C315b::C315b(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C315b::GetCatalogueIndex()
{
    return 847;
}

double C315b::GetLength()
{
    return 100 * kMillimetre;
}
