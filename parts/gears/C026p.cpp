/*
 * Describes a 24-tooth pinion 0.25 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026p, CPinion, kVersionableSchema)

C026p::C026p(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026p::GetCatalogueIndex()
{
    return 175;
}

int C026p::GetGearTeeth()
{
    return 24;
}

double C026p::GetThickness()
{
    return 0.25;
}
