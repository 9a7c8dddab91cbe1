/*
 * Describes a left-handed helical gear that matches C211p in its 48 teeth and its 12 holes.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211pl, CHelicalGear, kVersionableSchema)

C211pl::C211pl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211pl::GetCatalogueIndex()
{
    return 722;
}

int C211pl::GetGearTeeth()
{
    return 48;
}

int C211pl::IsLeftHanded()
{
    return 1;
}

int C211pl::GetHoleCount()
{
    return 12;
}
