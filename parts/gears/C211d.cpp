/*
 * Gives CHelicalGear the catalogue index and tooth count of a 12-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211d, CHelicalGear, kVersionableSchema)

C211d::C211d(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211d::GetCatalogueIndex()
{
    return 688;
}

int C211d::GetGearTeeth()
{
    return 12;
}
