/*
 * Bush wheel with catalogue index 867, initialised with 10.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C516, CBushWheel, kVersionableSchema)

C516::C516(CModel* model) : CBushWheel(model)
{
    Init(model, 10);
}

int C516::GetCatalogueIndex()
{
    return 867;
}
