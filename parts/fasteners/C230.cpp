/*
 * A keyway rod whose length is fixed at 4.0.
 */
#include "parts/fasteners/KeywayRod.h"

TV_IMPLEMENT_SERIAL(C230, CKeywayRod, kVersionableSchema)

C230::C230(CModel* model) : CKeywayRod(model)
{
    Init(model, 0);
}

int C230::GetCatalogueIndex()
{
    return 745;
}

double C230::GetLength()
{
    return 4.0;
}
