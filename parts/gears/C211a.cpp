/*
 * Gives CHelicalGear the catalogue index and tooth count of a 14-tooth gear.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211a, CHelicalGear, kVersionableSchema)

C211a::C211a(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211a::GetCatalogueIndex()
{
    return 676;
}

int C211a::GetGearTeeth()
{
    return 14;
}
