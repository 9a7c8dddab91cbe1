/*
 * Gives CHelicalGear the catalogue index and tooth count of a 16-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211e, CHelicalGear, kVersionableSchema)

C211e::C211e(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211e::GetCatalogueIndex()
{
    return 692;
}

int C211e::GetGearTeeth()
{
    return 16;
}
