/*
 * Gives CBolt the index 449 and a length of 0.75, without holes.
 */
#include "parts/fasteners/C111.h"

TV_IMPLEMENT_SERIAL(C111, CBolt, kVersionableSchema)

C111::C111(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C111::GetCatalogueIndex()
{
    return 449;
}

double C111::GetLength()
{
    return 0.75;
}
