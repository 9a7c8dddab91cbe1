/*
 * Describes a 27-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026s, CPinion, kVersionableSchema)

C026s::C026s(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026s::GetCatalogueIndex()
{
    return 182;
}

int C026s::GetGearTeeth()
{
    return 27;
}

double C026s::GetThickness()
{
    return 0.25;
}
