/*
 * Gives CBolt the index 461 and a length of 2.0, without holes.
 */
#include "parts/fasteners/C111g.h"

TV_IMPLEMENT_SERIAL(C111g, CBolt, kVersionableSchema)

C111g::C111g(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111g::GetCatalogueIndex()
{
    return 461;
}

double C111g::GetLength()
{
    return 2.0;
}
