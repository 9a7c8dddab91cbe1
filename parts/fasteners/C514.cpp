/*
 * Bush wheel with catalogue index 865, initialised with 12.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C514, CBushWheel, kVersionableSchema)

C514::C514(CModel* model) : CBushWheel(model)
{
    Init(model, 12);
}

int C514::GetCatalogueIndex()
{
    return 865;
}
