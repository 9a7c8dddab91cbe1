/*
 * A tyre described by three tread profile points, mounted without axial offset on parts with
 * catalogue index 86, 88 or 89.
 */
#include "parts/fasteners/Tyres.h"

TV_IMPLEMENT_SERIAL(C142d, CTyre, kVersionableSchema)

C142d::C142d(CModel* model) : CTyre(model)
{
    SetUp(model);
}

int C142d::GetCatalogueIndex()
{
    return 525;
}

CTriplet* C142d::GetTreadProfile(CTriplet* points)
{
    // The caller's array must hold at least three points, which are overwritten.
    points[0] = CTriplet(-0.06781914893617022, 1.0625, 0.06781914893617022);
    points[1] = CTriplet(-0.04521276595744681, 1.0625, 0.14694148936170215);
    points[2] = CTriplet(-0.03390957446808511, 0.9042553191489362, 0.18085106382978725);
    return points;
}

int C142d::MountOn(CPart* part)
{
    return MountTyre(*this, part, {86, 88, 89}, 0);
}
