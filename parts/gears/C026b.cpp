/*
 * Describes a 19-tooth pinion 0.75 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026b, CPinion, kVersionableSchema)

C026b::C026b(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026b::GetCatalogueIndex()
{
    return 153;
}

int C026b::GetGearTeeth()
{
    return 19;
}

double C026b::GetThickness()
{
    return 0.75;
}

double C026b::GetTipRadius()
{
    return 0.2734375;
}

double C026b::GetRootRadius()
{
    // Tip and root add up to 0.5, which gives 0.2265625 here.
    return 0.5 - GetTipRadius();
}

double C026b::GetWeight()
{
    return 14.0;
}
