/*
 * Gives CBolt the index 460 and a length of 1.5, without holes.
 */
#include "parts/fasteners/C111f.h"

TV_IMPLEMENT_SERIAL(C111f, CBolt, kVersionableSchema)

C111f::C111f(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111f::GetCatalogueIndex()
{
    return 460;
}

double C111f::GetLength()
{
    return 1.5;
}
