/*
 * Describes a 16-tooth pinion 0.25 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026g, CPinion, kVersionableSchema)

C026g::C026g(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026g::GetCatalogueIndex()
{
    return 163;
}

int C026g::GetGearTeeth()
{
    return 16;
}

double C026g::GetThickness()
{
    return 0.25;
}
