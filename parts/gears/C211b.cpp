/*
 * Describes a 35-tooth helical gear, which also sets its own hole count of 10.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211b, CHelicalGear, kVersionableSchema)

C211b::C211b(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211b::GetCatalogueIndex()
{
    return 680;
}

int C211b::GetGearTeeth()
{
    return 35;
}

int C211b::GetHoleCount()
{
    return 10;
}
