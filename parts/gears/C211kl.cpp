/*
 * Describes a left-handed helical gear with 32 teeth, the same count as C211k, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211kl, CHelicalGear, kVersionableSchema)

C211kl::C211kl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211kl::GetCatalogueIndex()
{
    return 710;
}

int C211kl::GetGearTeeth()
{
    return 32;
}

int C211kl::IsLeftHanded()
{
    return 1;
}
