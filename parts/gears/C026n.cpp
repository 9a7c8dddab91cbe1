/*
 * Describes an 11-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026n, CPinion, kVersionableSchema)

C026n::C026n(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026n::GetCatalogueIndex()
{
    return 173;
}

int C026n::GetGearTeeth()
{
    return 11;
}

double C026n::GetThickness()
{
    return 0.25;
}
