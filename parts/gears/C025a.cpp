/*
 * Describes a 25-tooth pinion 0.5 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025a, CPinion, kVersionableSchema)

C025a::C025a(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025a::GetCatalogueIndex()
{
    return 111;
}

int C025a::GetGearTeeth()
{
    return 25;
}

double C025a::GetThickness()
{
    return 0.5;
}

double C025a::GetTipRadius()
{
    return 0.359375;
}

double C025a::GetRootRadius()
{
    // Changing the tip moves this too; now 0.658 - 0.359375 = 0.298625.
    return 0.658 - GetTipRadius();
}

double C025a::GetWeight()
{
    return 18.0;
}
