/*
 * Describes the gear ring of radius 1.0, with 95 teeth on the outside and 57 inside.
 */
#include "parts/gears/GearRing.h"

TV_IMPLEMENT_SERIAL(C180a, CGearRing, kVersionableSchema)

C180a::C180a(CModel* model) : CGearRing(model)
{
    SetUp(model);
}

int C180a::GetCatalogueIndex()
{
    return 615;
}

double C180a::GetRadius()
{
    return 1.0;
}

int C180a::GetOuterTeeth()
{
    return 95;
}

int C180a::GetInnerTeeth()
{
    return 57;
}
