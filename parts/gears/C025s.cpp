/*
 * Describes a 27-tooth pinion 0.125 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C025s, CPinion, kVersionableSchema)

C025s::C025s(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C025s::GetCatalogueIndex()
{
    return 141;
}

int C025s::GetGearTeeth()
{
    return 27;
}

double C025s::GetThickness()
{
    return 0.125;
}
