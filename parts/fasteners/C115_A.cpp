/*
 * Defines a square nut, index 467, that takes defaults only from a non-null model.
 */
#include "parts/fasteners/ThreadedPin.h"

TV_IMPLEMENT_SERIAL(C115_A, CSquareNut, kVersionableSchema)

C115_A::C115_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C115_A::GetCatalogueIndex()
{
    return 467;
}
