/*
 * Describes a 15-tooth pinion 0.5 thick, twice the thickness of C026c.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026d, CPinion, kVersionableSchema)

C026d::C026d(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026d::GetCatalogueIndex()
{
    return 157;
}

int C026d::GetGearTeeth()
{
    return 15;
}

double C026d::GetThickness()
{
    return 0.5;
}
