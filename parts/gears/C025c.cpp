/*
 * Describes a 25-tooth pinion 0.0625 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025c, CPinion, kVersionableSchema)

C025c::C025c(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025c::GetCatalogueIndex()
{
    return 116;
}

int C025c::GetGearTeeth()
{
    return 25;
}

double C025c::GetThickness()
{
    return 0.0625;
}
