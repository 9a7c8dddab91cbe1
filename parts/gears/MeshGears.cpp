/*
 * Sets the first count holes as bores along the z axis, or none if the part has fewer.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Hole.h"

void PlaceTriAxleBores(CPart& part, const double* zs, int count, double length)
{
    if (int(part.GetHoles().size()) < count)
        return;
    for (int i = 0; i < count; ++i)
        part.GetHole(i)->InitVirtual(&part, CTriplet(0, 0, zs[i]), CTriplet(0, 0, 0), 2, length, 0, 0);
}
