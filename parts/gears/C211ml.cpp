/*
 * Describes a left-handed helical gear with 36 teeth, the same count as C211m, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211ml, CHelicalGear, kVersionableSchema)

C211ml::C211ml(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211ml::GetCatalogueIndex()
{
    return 714;
}

int C211ml::GetGearTeeth()
{
    return 36;
}

int C211ml::IsLeftHanded()
{
    return 1;
}
