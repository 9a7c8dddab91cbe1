/*
 * Describes a gear ring of radius 2.0, whose 133 inner teeth equal the outer count of C180.
 */
#include "parts/gears/GearRing.h"

TV_IMPLEMENT_SERIAL(C180b, CGearRing, kVersionableSchema)

C180b::C180b(CModel* model) : CGearRing(model)
{
    SetUp(model);
}

int C180b::GetCatalogueIndex()
{
    return 616;
}

double C180b::GetRadius()
{
    return 2.0;
}

int C180b::GetOuterTeeth()
{
    return 171;
}

int C180b::GetInnerTeeth()
{
    return 133;
}
