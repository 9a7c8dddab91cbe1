/*
 * Describes a left-handed helical gear with 16 teeth, the same count as C211e, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211el, CHelicalGear, kVersionableSchema)

C211el::C211el(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211el::GetCatalogueIndex()
{
    return 694;
}

int C211el::GetGearTeeth()
{
    return 16;
}

int C211el::IsLeftHanded()
{
    return 1;
}
