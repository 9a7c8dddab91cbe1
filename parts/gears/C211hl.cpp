/*
 * Describes a left-handed helical gear with 30 teeth, the same count as C211h, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211hl, CHelicalGear, kVersionableSchema)

C211hl::C211hl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211hl::GetCatalogueIndex()
{
    return 706;
}

int C211hl::GetGearTeeth()
{
    return 30;
}

int C211hl::IsLeftHanded()
{
    return 1;
}
