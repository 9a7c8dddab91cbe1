/*
 * Describes a 28-tooth pinion 0.25 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026t, CPinion, kVersionableSchema)

C026t::C026t(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026t::GetCatalogueIndex()
{
    return 184;
}

int C026t::GetGearTeeth()
{
    return 28;
}

double C026t::GetThickness()
{
    return 0.25;
}
