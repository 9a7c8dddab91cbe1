/*
 * Tri-axle rod with catalogue index 851, its length given as 50 mm.
 */
#include "parts/fasteners/TriAxleRod.h"

TV_IMPLEMENT_SERIAL(C317, CTriAxleRod, kVersionableSchema)

C317::C317(CModel* model) : CTriAxleRod(model)
{
    Init(model, 0);
}

int C317::GetCatalogueIndex()
{
    return 851;
}

double C317::GetLength()
{
    return 50 * kMillimetre;
}
