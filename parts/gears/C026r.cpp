/*
 * Describes a 13-tooth pinion 0.25 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026r, CPinion, kVersionableSchema)

C026r::C026r(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026r::GetCatalogueIndex()
{
    return 180;
}

int C026r::GetGearTeeth()
{
    return 13;
}

double C026r::GetThickness()
{
    return 0.25;
}
