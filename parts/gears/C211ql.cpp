/*
 * A left-handed helical gear of 60 teeth whose constructor calls SetUp and whose holes come from
 * the shared sixty-tooth layout.
 */
#include "parts/gears/HelicalCatalogue.h"

TV_IMPLEMENT_SERIAL(C211ql, CHelicalGear, kVersionableSchema)

C211ql::C211ql(CModel* model) : CHelicalGear(model)
{
    SetUp(model);
}

int C211ql::GetCatalogueIndex()
{
    return 726;
}

int C211ql::GetGearTeeth()
{
    return 60;
}

int C211ql::IsLeftHanded()
{
    return 1;
}

int C211ql::GetHoleCount()
{
    return 24;
}

void C211ql::PlaceHoles()
{
    PlaceSixtyToothHoles(*this);
}
