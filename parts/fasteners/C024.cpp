/*
 * A bush wheel with twelve holes, laid out by its base class.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C024, CBushWheel, kVersionableSchema)

C024::C024(CModel* model) : CBushWheel(model)
{
    Init(model, 12);
}

int C024::GetCatalogueIndex()
{
    return 101;
}
