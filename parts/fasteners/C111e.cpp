/*
 * Gives CBolt the index 458 and a length of 1.25, without holes.
 */
#include "parts/fasteners/C111e.h"

TV_IMPLEMENT_SERIAL(C111e, CBolt, kVersionableSchema)

C111e::C111e(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111e::GetCatalogueIndex()
{
    return 458;
}

double C111e::GetLength()
{
    return 1.25;
}
