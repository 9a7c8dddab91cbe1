/*
 * Describes a 26-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026q, CPinion, kVersionableSchema)

C026q::C026q(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026q::GetCatalogueIndex()
{
    return 178;
}

int C026q::GetGearTeeth()
{
    return 26;
}

double C026q::GetThickness()
{
    return 0.25;
}
