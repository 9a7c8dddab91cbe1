/*
 * Gives CHelicalGear the catalogue index and tooth count of a 24-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211g, CHelicalGear, kVersionableSchema)

C211g::C211g(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211g::GetCatalogueIndex()
{
    return 700;
}

int C211g::GetGearTeeth()
{
    return 24;
}
