/*
 * Describes a 20-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025l, CPinion, kVersionableSchema)

C025l::C025l(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025l::GetCatalogueIndex()
{
    return 129;
}

int C025l::GetGearTeeth()
{
    return 20;
}

double C025l::GetThickness()
{
    return 0.125;
}
