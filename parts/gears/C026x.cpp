/*
 * Describes a 12-tooth pinion 0.25 thick; SetUp runs once the CPinion base is built.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026x, CPinion, kVersionableSchema)

C026x::C026x(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026x::GetCatalogueIndex()
{
    return 186;
}

int C026x::GetGearTeeth()
{
    return 12;
}

double C026x::GetThickness()
{
    return 0.25;
}
