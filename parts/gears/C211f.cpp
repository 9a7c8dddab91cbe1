/*
 * Gives CHelicalGear the catalogue index and tooth count of a 20-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211f, CHelicalGear, kVersionableSchema)

C211f::C211f(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211f::GetCatalogueIndex()
{
    return 696;
}

int C211f::GetGearTeeth()
{
    return 20;
}
