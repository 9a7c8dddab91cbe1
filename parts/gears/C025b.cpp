/*
 * Describes a 25-tooth pinion 0.75 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025b, CPinion, kVersionableSchema)

C025b::C025b(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025b::GetCatalogueIndex()
{
    return 113;
}

int C025b::GetGearTeeth()
{
    return 25;
}

double C025b::GetThickness()
{
    return 0.75;
}

double C025b::GetTipRadius()
{
    return 0.359375;
}

double C025b::GetRootRadius()
{
    // Tip and root add up to 0.658, which gives 0.298625 here.
    return 0.658 - GetTipRadius();
}

double C025b::GetWeight()
{
    return 18.0;
}
