/*
 * A tyre described by three tread profile points, mounted without axial offset on parts with
 * catalogue index 90, 92, 93 or 94.
 */
#include "parts/fasteners/Tyres.h"

TV_IMPLEMENT_SERIAL(C142c, CTyre, kVersionableSchema)

C142c::C142c(CModel* model) : CTyre(model)
{
    SetUp(model);
}

int C142c::GetCatalogueIndex()
{
    return 524;
}

CTriplet* C142c::GetTreadProfile(CTriplet* points)
{
    // The caller supplies room for at least three points.
    points[0] = CTriplet(-0.046875, 0.734375, 0.03125);
    points[1] = CTriplet(-0.04296875, 0.71875, 0.125);
    points[2] = CTriplet(-0.0390625, 0.625, 0.125);
    return points;
}

int C142c::MountOn(CPart* part)
{
    return MountTyre(*this, part, {90, 92, 93, 94}, 0);
}
