/*
 * Describes a 10-tooth pinion 0.25 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026m, CPinion, kVersionableSchema)

C026m::C026m(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026m::GetCatalogueIndex()
{
    return 171;
}

int C026m::GetGearTeeth()
{
    return 10;
}

double C026m::GetThickness()
{
    return 0.25;
}
