/*
 * Gives CBolt the index 462 and a length of 1.0, without holes.
 */
#include "parts/fasteners/C111h.h"

TV_IMPLEMENT_SERIAL(C111h, CBolt, kVersionableSchema)

C111h::C111h(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111h::GetCatalogueIndex()
{
    return 462;
}

double C111h::GetLength()
{
    return 1.0;
}
