/*
 * Describes a 19-tooth pinion 0.25 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026, CPinion, kVersionableSchema)

C026::C026(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026::GetCatalogueIndex()
{
    return 149;
}

int C026::GetGearTeeth()
{
    return 19;
}

double C026::GetThickness()
{
    return 0.25;
}

double C026::GetTipRadius()
{
    return 0.2734375;
}

double C026::GetRootRadius()
{
    // Follows the tip radius: 0.5 - 0.2734375 = 0.2265625.
    return 0.5 - GetTipRadius();
}

double C026::GetWeight()
{
    return 8.0;
}
