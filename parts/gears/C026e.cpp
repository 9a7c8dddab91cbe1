/*
 * Describes a 15-tooth pinion 0.75 thick, three times the thickness of C026c.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026e, CPinion, kVersionableSchema)

C026e::C026e(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C026e::GetCatalogueIndex()
{
    return 159;
}

int C026e::GetGearTeeth()
{
    return 15;
}

double C026e::GetThickness()
{
    return 0.75;
}
