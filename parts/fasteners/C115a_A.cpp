/*
 * Defines a square nut, index 469, that takes defaults only from a non-null model.
 */
#include "parts/fasteners/ThreadedPin.h"

TV_IMPLEMENT_SERIAL(C115a_A, CSquareNut, kVersionableSchema)

C115a_A::C115a_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C115a_A::GetCatalogueIndex()
{
    return 469;
}
