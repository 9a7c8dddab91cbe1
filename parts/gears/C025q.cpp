/*
 * Describes a 26-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025q, CPinion, kVersionableSchema)

C025q::C025q(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025q::GetCatalogueIndex()
{
    return 137;
}

int C025q::GetGearTeeth()
{
    return 26;
}

double C025q::GetThickness()
{
    return 0.125;
}
