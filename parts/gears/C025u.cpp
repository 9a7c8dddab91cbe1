/*
 * Describes a 19-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025u, CPinion, kVersionableSchema)

C025u::C025u(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025u::GetCatalogueIndex()
{
    return 145;
}

int C025u::GetGearTeeth()
{
    return 19;
}

double C025u::GetThickness()
{
    return 0.125;
}
