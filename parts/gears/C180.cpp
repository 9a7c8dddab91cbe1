/*
 * Describes a gear ring of radius 1.5, whose 95 inner teeth equal the outer count of C180a.
 */
#include "parts/gears/GearRing.h"

TV_IMPLEMENT_SERIAL(C180, CGearRing, kVersionableSchema)

C180::C180(CModel* model) : CGearRing(model)
{
    SetUp(model);
}

int C180::GetCatalogueIndex()
{
    return 614;
}

double C180::GetRadius()
{
    return 1.5;
}

int C180::GetOuterTeeth()
{
    return 133;
}

int C180::GetInnerTeeth()
{
    return 95;
}
