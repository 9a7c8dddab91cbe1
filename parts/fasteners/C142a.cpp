/*
 * Defines a tyre by a three-point tread profile and the numbers it passes to MountTyre.
 */
#include "parts/fasteners/Tyres.h"

TV_IMPLEMENT_SERIAL(C142a, CTyre, kVersionableSchema)

C142a::C142a(CModel* model) : CTyre(model)
{
    SetUp(model);
}

int C142a::GetCatalogueIndex()
{
    return 522;
}

CTriplet* C142a::GetTreadProfile(CTriplet* points)
{
    // The caller's array must have room for three points.
    points[0] = CTriplet(-0.046875, 1.46875, 0.09375);
    points[1] = CTriplet(-0.03125, 1.46875, 0.203125);
    points[2] = CTriplet(-0.0234375, 1.25, 0.25);
    return points;
}

int C142a::MountOn(CPart* part)
{
    return MountTyre(*this, part, {81, 85}, 0);
}
