/*
 * Describes a 25-tooth pinion 0.125 thick, half the thickness of C025.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025v, CPinion, kVersionableSchema)

C025v::C025v(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025v::GetCatalogueIndex()
{
    return 147;
}

int C025v::GetGearTeeth()
{
    return 25;
}

double C025v::GetThickness()
{
    return 0.125;
}
