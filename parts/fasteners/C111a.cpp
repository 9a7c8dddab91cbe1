/*
 * Gives CBolt the index 451, a length of 0.5 and its own weight, without holes.
 */
#include "parts/fasteners/C111a.h"

TV_IMPLEMENT_SERIAL(C111a, CBolt, kVersionableSchema)

C111a::C111a(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111a::GetCatalogueIndex()
{
    return 451;
}

double C111a::GetLength()
{
    return 0.5;
}

double C111a::GetWeight()
{
    return 0.6666666666666666;
}
