/*
 * Describes a 17-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026h, CPinion, kVersionableSchema)

C026h::C026h(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026h::GetCatalogueIndex()
{
    return 165;
}

int C026h::GetGearTeeth()
{
    return 17;
}

double C026h::GetThickness()
{
    return 0.25;
}
