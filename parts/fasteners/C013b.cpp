/*
 * Defines a rod of length 14 and sets no weight here.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C013b, CRod, kVersionableSchema)

C013b::C013b(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C013b::GetCatalogueIndex()
{
    return 53;
}

double C013b::GetLength()
{
    return 14.0;
}
