/*
 * Defines a rod of length 16 and sets no weight here.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C013c, CRod, kVersionableSchema)

C013c::C013c(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C013c::GetCatalogueIndex()
{
    return 54;
}

double C013c::GetLength()
{
    return 16.0;
}
