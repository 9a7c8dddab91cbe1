/*
 * A square nut; building it without a model leaves the defaults untaken.
 */
#include "parts/fasteners/C147g_A.h"

TV_IMPLEMENT_SERIAL(C147g_A, CSquareNut, kVersionableSchema)

C147g_A::C147g_A(CModel* model) : CSquareNut(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C147g_A::GetCatalogueIndex()
{
    return 553;
}
