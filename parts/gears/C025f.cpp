/*
 * Describes a 22-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025f, CPinion, kVersionableSchema)

C025f::C025f(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025f::GetCatalogueIndex()
{
    return 121;
}

int C025f::GetGearTeeth()
{
    return 22;
}

double C025f::GetThickness()
{
    return 0.125;
}
