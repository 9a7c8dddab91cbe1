/*
 * A square nut that skips the model defaults when its model is null.
 */
#include "parts/fasteners/C147f_A.h"

TV_IMPLEMENT_SERIAL(C147f_A, CSquareNut, kVersionableSchema)

C147f_A::C147f_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C147f_A::GetCatalogueIndex()
{
    return 551;
}
