/*
 * Describes a 20-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026l, CPinion, kVersionableSchema)

C026l::C026l(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026l::GetCatalogueIndex()
{
    return 169;
}

int C026l::GetGearTeeth()
{
    return 20;
}

double C026l::GetThickness()
{
    return 0.25;
}
