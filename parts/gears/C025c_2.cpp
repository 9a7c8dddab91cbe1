/*
 * Describes a 15-tooth pinion 0.125 thick, registered separately from C025c under its own index.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025c_2, CPinion, kVersionableSchema)

C025c_2::C025c_2(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025c_2::GetCatalogueIndex()
{
    return 118;
}

int C025c_2::GetGearTeeth()
{
    return 15;
}

double C025c_2::GetThickness()
{
    return 0.125;
}
