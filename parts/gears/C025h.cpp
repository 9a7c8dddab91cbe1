/*
 * Describes a 17-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025h, CPinion, kVersionableSchema)

C025h::C025h(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025h::GetCatalogueIndex()
{
    return 125;
}

int C025h::GetGearTeeth()
{
    return 17;
}

double C025h::GetThickness()
{
    return 0.125;
}
