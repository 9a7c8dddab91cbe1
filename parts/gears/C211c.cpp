/*
 * Gives CHelicalGear the catalogue index and tooth count of a 10-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211c, CHelicalGear, kVersionableSchema)

C211c::C211c(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211c::GetCatalogueIndex()
{
    return 684;
}

int C211c::GetGearTeeth()
{
    return 10;
}
