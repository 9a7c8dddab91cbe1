/*
 * Describes a left-handed helical gear with 20 teeth, the same count as C211f, under its own
 * index.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211fl, CHelicalGear, kVersionableSchema)

C211fl::C211fl(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211fl::GetCatalogueIndex()
{
    return 698;
}

int C211fl::GetGearTeeth()
{
    return 20;
}

int C211fl::IsLeftHanded()
{
    return 1;
}
