/*
 * Gives CHelicalGear the catalogue index and tooth count of a 36-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211m, CHelicalGear, kVersionableSchema)

C211m::C211m(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211m::GetCatalogueIndex()
{
    return 712;
}

int C211m::GetGearTeeth()
{
    return 36;
}
