/*
 * Gives CHelicalGear the catalogue index and tooth count of a 32-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211k, CHelicalGear, kVersionableSchema)

C211k::C211k(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211k::GetCatalogueIndex()
{
    return 708;
}

int C211k::GetGearTeeth()
{
    return 32;
}
