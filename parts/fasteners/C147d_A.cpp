/*
 * A square nut whose model defaults are taken only from a non-null model.
 */
#include "parts/fasteners/C147d_A.h"

TV_IMPLEMENT_SERIAL(C147d_A, CSquareNut, kVersionableSchema)

C147d_A::C147d_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C147d_A::GetCatalogueIndex()
{
    return 549;
}
