/*
 * Describes a left-handed helical gear with 10 teeth, the same count as C211c, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211cl, CHelicalGear, kVersionableSchema)

C211cl::C211cl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211cl::GetCatalogueIndex()
{
    return 686;
}

int C211cl::GetGearTeeth()
{
    return 10;
}

int C211cl::IsLeftHanded()
{
    return 1;
}
