/*
 * Describes an 18-tooth pinion 0.125 thick, which its constructor completes by calling SetUp.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025g, CPinion, kVersionableSchema)

C025g::C025g(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025g::GetCatalogueIndex()
{
    return 123;
}

int C025g::GetGearTeeth()
{
    return 18;
}

double C025g::GetThickness()
{
    return 0.125;
}
