/*
 * Gives CBolt the index 454, a length of 0.375 and its own weight, without holes.
 */
#include "parts/fasteners/C111c.h"

TV_IMPLEMENT_SERIAL(C111c, CBolt, kVersionableSchema)

C111c::C111c(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111c::GetCatalogueIndex()
{
    return 454;
}

double C111c::GetLength()
{
    return 0.375;
}

double C111c::GetWeight()
{
    return 1.0;
}
