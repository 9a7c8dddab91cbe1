/*
 * Describes a 30-tooth pinion 0.125 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025k, CPinion, kVersionableSchema)

C025k::C025k(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025k::GetCatalogueIndex()
{
    return 127;
}

int C025k::GetGearTeeth()
{
    return 30;
}

double C025k::GetThickness()
{
    return 0.125;
}
