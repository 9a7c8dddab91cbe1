/*
 * Gives CHelicalGear the catalogue index and tooth count of a 40-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211n, CHelicalGear, kVersionableSchema)

C211n::C211n(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211n::GetCatalogueIndex()
{
    return 716;
}

int C211n::GetGearTeeth()
{
    return 40;
}
