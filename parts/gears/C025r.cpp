/*
 * Describes a 13-tooth pinion 0.125 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025r, CPinion, kVersionableSchema)

C025r::C025r(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025r::GetCatalogueIndex()
{
    return 139;
}

int C025r::GetGearTeeth()
{
    return 13;
}

double C025r::GetThickness()
{
    return 0.125;
}
