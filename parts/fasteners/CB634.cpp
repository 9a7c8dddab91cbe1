/*
 * Tri-axle rod with catalogue index 961, its length given as 165 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(CB634, CTriAxleRod, kVersionableSchema)

CB634::CB634(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int CB634::GetCatalogueIndex()
{
    return 961;
}

double CB634::GetLength()
{
    return 165 * kMillimetre;
}
