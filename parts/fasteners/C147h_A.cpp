/*
 * A square nut that reads defaults from its model if there is one.
 */
#include "parts/fasteners/C147h_A.h"

TV_IMPLEMENT_SERIAL(C147h_A, CSquareNut, kVersionableSchema)

C147h_A::C147h_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C147h_A::GetCatalogueIndex()
{
    return 555;
}
