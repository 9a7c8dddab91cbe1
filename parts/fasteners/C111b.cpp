/*
 * Gives CBolt the index 453 and a length of 0.3125, without holes.
 */
#include "parts/fasteners/C111b.h"

TV_IMPLEMENT_SERIAL(C111b, CBolt, kVersionableSchema)

C111b::C111b(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111b::GetCatalogueIndex()
{
    return 453;
}

double C111b::GetLength()
{
    return 0.3125;
}
