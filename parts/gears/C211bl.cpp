/*
 * Describes a left-handed helical gear that matches C211b in its 35 teeth and its 10 holes.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211bl, CHelicalGear, kVersionableSchema)

C211bl::C211bl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211bl::GetCatalogueIndex()
{
    return 682;
}

int C211bl::GetGearTeeth()
{
    return 35;
}

int C211bl::IsLeftHanded()
{
    return 1;
}

int C211bl::GetHoleCount()
{
    return 10;
}
