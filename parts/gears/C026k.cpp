/*
 * Describes a 30-tooth pinion 0.25 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026k, CPinion, kVersionableSchema)

C026k::C026k(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026k::GetCatalogueIndex()
{
    return 167;
}

int C026k::GetGearTeeth()
{
    return 30;
}

double C026k::GetThickness()
{
    return 0.25;
}
