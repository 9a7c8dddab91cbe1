/*
 * Describes a 10-tooth pinion 0.125 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025m, CPinion, kVersionableSchema)

C025m::C025m(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025m::GetCatalogueIndex()
{
    return 131;
}

int C025m::GetGearTeeth()
{
    return 10;
}

double C025m::GetThickness()
{
    return 0.125;
}
