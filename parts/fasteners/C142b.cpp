/*
 * Defines a larger tyre by its three-point tread profile and the number it passes to MountTyre.
 */
#include "parts/fasteners/Tyres.h"

TV_IMPLEMENT_SERIAL(C142b, CTyre, kVersionableSchema)

C142b::C142b(CModel* model) : CTyre(model)
{
    SetUp(model);
}

int C142b::GetCatalogueIndex()
{
    return 523;
}

CTriplet* C142b::GetTreadProfile(CTriplet* points)
{
    // These are C142a's points scaled by 2.0625 / 1.46875, about 1.404.
    points[0] = CTriplet(-0.06582446808510639, 2.0625, 0.13164893617021278);
    points[1] = CTriplet(-0.043882978723404256, 2.0625, 0.28523936170212766);
    points[2] = CTriplet(-0.032912234042553196, 1.7553191489361701, 0.35106382978723405);
    return points;
}

int C142b::MountOn(CPart* part)
{
    return MountTyre(*this, part, {71}, 0);
}
