/*
 * Describes a 15-tooth pinion 0.25 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026c, CPinion, kVersionableSchema)

C026c::C026c(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026c::GetCatalogueIndex()
{
    return 155;
}

int C026c::GetGearTeeth()
{
    return 15;
}

double C026c::GetThickness()
{
    return 0.25;
}

double C026c::GetTipRadius()
{
    return 0.21875;
}

double C026c::GetRootRadius()
{
    // Follows the tip radius: 0.395 - 0.21875 = 0.17625.
    return 0.395 - GetTipRadius();
}

double C026c::GetWeight()
{
    return 6.0;
}
