/*
 * Describes a 22-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026f, CPinion, kVersionableSchema)

C026f::C026f(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026f::GetCatalogueIndex()
{
    return 161;
}

int C026f::GetGearTeeth()
{
    return 22;
}

double C026f::GetThickness()
{
    return 0.25;
}
