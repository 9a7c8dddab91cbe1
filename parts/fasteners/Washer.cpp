/*
 * Gives washers a round outline, a full turn in 16 steps, and places their central hole with the
 * thickness the part reports at the time of the call.
 */
#include "parts/fasteners/Washer.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"

void PlaceWasherHole(CPart& part)
{
    if (part.GetHoles().empty())
        return;
    part.GetHoles()[0]->BuildContour(&part, CTriplet(0, 0, 0), CTriplet(0, 0, 0), part.GetThickness(), 0, 0,
                                     0, 0, 1, 0, 0);
}

void BuildWasherOutline(double radius, double thickness, COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, radius, thickness, 0, 6.283185307179586, outline, normals, 16, 0);
}
