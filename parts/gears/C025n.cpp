/*
 * Describes an 11-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025n, CPinion, kVersionableSchema)

C025n::C025n(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025n::GetCatalogueIndex()
{
    return 133;
}

int C025n::GetGearTeeth()
{
    return 11;
}

double C025n::GetThickness()
{
    return 0.125;
}
