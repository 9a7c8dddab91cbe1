/*
 * Bush wheel with catalogue index 869, initialised with 10.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C518, CBushWheel, kVersionableSchema)

C518::C518(CModel* model) : CBushWheel(model)
{
    Init(model, 10);
}

int C518::GetCatalogueIndex()
{
    return 869;
}
