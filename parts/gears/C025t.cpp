/*
 * Describes a 28-tooth pinion 0.125 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025t, CPinion, kVersionableSchema)

C025t::C025t(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025t::GetCatalogueIndex()
{
    return 143;
}

int C025t::GetGearTeeth()
{
    return 28;
}

double C025t::GetThickness()
{
    return 0.125;
}
