/*
 * A bush wheel with ten holes, laid out by its base class.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C024b, CBushWheel, kVersionableSchema)

C024b::C024b(CModel* model) : CBushWheel(model)
{
    Init(model, 10);
}

int C024b::GetCatalogueIndex()
{
    return 104;
}
