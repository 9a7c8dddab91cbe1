/*
 * A square nut that takes model defaults only when given a model.
 */
#include "parts/fasteners/C147b_A.h"

TV_IMPLEMENT_SERIAL(C147b_A, CSquareNut, kVersionableSchema)

C147b_A::C147b_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C147b_A::GetCatalogueIndex()
{
    return 546;
}
