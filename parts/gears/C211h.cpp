/*
 * Gives CHelicalGear the catalogue index and tooth count of a 30-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211h, CHelicalGear, kVersionableSchema)

C211h::C211h(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211h::GetCatalogueIndex()
{
    return 704;
}

int C211h::GetGearTeeth()
{
    return 30;
}
