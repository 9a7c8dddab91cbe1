/*
 * A bush wheel with nine holes, laid out by its base class.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C024d, CBushWheel, kVersionableSchema)

C024d::C024d(CModel* model) : CBushWheel(model)
{
    Init(model, 9);
}

int C024d::GetCatalogueIndex()
{
    return 107;
}
