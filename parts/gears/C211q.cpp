/*
 * Describes a 60-tooth helical gear with 24 holes, which it has placed by PlaceSixtyToothHoles
 * through its own PlaceHoles.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211q, CHelicalGear, kVersionableSchema)

C211q::C211q(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211q::GetCatalogueIndex()
{
    return 724;
}

int C211q::GetGearTeeth()
{
    return 60;
}

int C211q::GetHoleCount()
{
    return 24;
}

void C211q::PlaceHoles()
{
    PlaceSixtyToothHoles(*this);
}
