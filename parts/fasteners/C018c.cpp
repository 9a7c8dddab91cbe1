/*
 * Defines a rod of length 1.25 and sets no weight here.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C018c, CRod, kVersionableSchema)

C018c::C018c(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C018c::GetCatalogueIndex()
{
    return 67;
}

double C018c::GetLength()
{
    return 1.25;
}
