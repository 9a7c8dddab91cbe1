/*
 * Describes a left-handed helical gear with 24 teeth, the same count as C211g, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211gl, CHelicalGear, kVersionableSchema)

C211gl::C211gl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211gl::GetCatalogueIndex()
{
    return 702;
}

int C211gl::GetGearTeeth()
{
    return 24;
}

int C211gl::IsLeftHanded()
{
    return 1;
}
