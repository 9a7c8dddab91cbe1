/*
 * Defines a rod of length 5.5 and sets no weight here.
 */
#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C014a, CRod, kVersionableSchema)

C014a::C014a(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C014a::GetCatalogueIndex()
{
    return 57;
}

double C014a::GetLength()
{
    return 5.5;
}
