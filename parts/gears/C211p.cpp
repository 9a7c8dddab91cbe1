/*
 * Describes a 48-tooth helical gear, which also sets its own hole count of 12.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211p, CHelicalGear, kVersionableSchema)

C211p::C211p(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211p::GetCatalogueIndex()
{
    return 720;
}

int C211p::GetGearTeeth()
{
    return 48;
}

int C211p::GetHoleCount()
{
    return 12;
}
