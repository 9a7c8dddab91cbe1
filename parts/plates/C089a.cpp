/*
 * Describes a curved, slotted strip with a joggle near one end. Holes, outline, default bends and
 * slot mapping all take the radius from Shape(), so one change there moves them together.
 */
#include "parts/plates/CurvedStripCatalogue.h"

#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C089a, CBendablePart, kVersionableSchema)

namespace
{

const SCurvedStrip& Shape()
{
    // Five positions 22.5 degrees apart span -45 to 45 degrees, and this radius puts the end ones
    // 2.5 apart.
    static const SCurvedStrip shape = {1.7677669529663689, Radians(-45), Radians(22.5), Radians(45),
                                       Radians(45),        0.375,        false};
    return shape;
}

} // namespace

C089a::C089a(CModel* model) : CBendablePart(model)
{
    SetUpBentPlate(*this, model, 9, false);
}

int C089a::GetCatalogueIndex()
{
    return 376;
}

double C089a::GetLength()
{
    return 3.0;
}

double C089a::GetThickness()
{
    return 0.028;
}

double C089a::GetWeight()
{
    return 8.0;
}

void C089a::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, Shape());
    // Each slot offers three joints along its length.
    CopyHole(*this, 5, 1);
    // Holes 1, 5 and 6 share one slot and 3, 7 and 8 the other; the five positions plus four
    // copies fill the nine holes.
    CopyHole(*this, 6, 1);
    CopyHole(*this, 7, 3);
    CopyHole(*this, 8, 3);
}

void C089a::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, Shape(), outline, normals);
}

void C089a::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // The angle is in degrees, unlike the shape's radians, and lies midway between the first two
    // positions, -45 and -22.5.
    InsertJoggleBends(m_bends.get(), Shape().radius, 0.5829399701661061, 0.5951572749300664, -33.75);
}

double C089a::GetRadius()
{
    return Shape().radius;
}

void C089a::MapSlotPosition(CTriplet& point, int toStraight)
{
    MapCurvedSlotPosition(point, toStraight, Shape().radius);
}
