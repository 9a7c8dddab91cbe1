/*
 * Describes a 24-tooth pinion 0.125 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025p, CPinion, kVersionableSchema)

C025p::C025p(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025p::GetCatalogueIndex()
{
    return 135;
}

int C025p::GetGearTeeth()
{
    return 24;
}

double C025p::GetThickness()
{
    return 0.125;
}
