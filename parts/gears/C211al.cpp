/*
 * Describes a left-handed helical gear with 14 teeth, the same count as C211a, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211al, CHelicalGear, kVersionableSchema)

C211al::C211al(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211al::GetCatalogueIndex()
{
    return 678;
}

int C211al::GetGearTeeth()
{
    return 14;
}

int C211al::IsLeftHanded()
{
    return 1;
}
