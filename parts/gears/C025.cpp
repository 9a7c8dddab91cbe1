/*
 * Describes a 25-tooth pinion 0.25 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025, CPinion, kVersionableSchema)

C025::C025(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025::GetCatalogueIndex()
{
    return 109;
}

int C025::GetGearTeeth()
{
    return 25;
}

double C025::GetThickness()
{
    return 0.25;
}

double C025::GetTipRadius()
{
    return 0.359375;
}

double C025::GetRootRadius()
{
    // Follows the tip radius: 0.658 - 0.359375 = 0.298625.
    return 0.658 - GetTipRadius();
}

double C025::GetWeight()
{
    return 14.0;
}
