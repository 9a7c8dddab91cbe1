/*
 * Describes a left-handed helical gear with 12 teeth, the same count as C211d, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211dl, CHelicalGear, kVersionableSchema)

C211dl::C211dl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211dl::GetCatalogueIndex()
{
    return 690;
}

int C211dl::GetGearTeeth()
{
    return 12;
}

int C211dl::IsLeftHanded()
{
    return 1;
}
