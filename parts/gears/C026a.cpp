/*
 * Describes a 19-tooth pinion 0.5 thick, with its own radii and weight.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026a, CPinion, kVersionableSchema)

C026a::C026a(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026a::GetCatalogueIndex()
{
    return 151;
}

int C026a::GetGearTeeth()
{
    return 19;
}

double C026a::GetThickness()
{
    return 0.5;
}

double C026a::GetTipRadius()
{
    return 0.2734375;
}

double C026a::GetRootRadius()
{
    // Changing the tip moves this too; now 0.5 - 0.2734375 = 0.2265625.
    return 0.5 - GetTipRadius();
}

double C026a::GetWeight()
{
    return 12.0;
}
