/*
 * Describes a left-handed helical gear with 40 teeth, the same count as C211n, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211nl, CHelicalGear, kVersionableSchema)

C211nl::C211nl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211nl::GetCatalogueIndex()
{
    return 718;
}

int C211nl::GetGearTeeth()
{
    return 40;
}

int C211nl::IsLeftHanded()
{
    return 1;
}
