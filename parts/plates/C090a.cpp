/*
 * Describes a tightly curved strip with a joggle near one end. Holes, outline, bends and slot
 * mapping share the radius from Shape(), so it must be changed only there.
 */
#include "parts/plates/CurvedStripCatalogue.h"

#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C090a, CBendablePart, kVersionableSchema)

namespace
{

const SCurvedStrip& Shape()
{
    // Five holes 22.5 degrees apart span -45 to 45 degrees, which puts the end ones 2 apart on
    // this radius.
    static const SCurvedStrip shape = {1.4142135623730951, Radians(-45), Radians(22.5), Radians(45),
                                       Radians(45),        0.09375,      false};
    return shape;
}

} // namespace

C090a::C090a(CModel* model) : CBendablePart(model)
{
    SetUpBentPlate(*this, model, 5, false);
}

int C090a::GetCatalogueIndex()
{
    return 379;
}

double C090a::GetLength()
{
    return 2.5;
}

double C090a::GetThickness()
{
    return 0.028;
}

double C090a::GetWeight()
{
    return 4.5;
}

void C090a::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, Shape());
}

void C090a::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, Shape(), outline, normals);
}

void C090a::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // The angle is in degrees, unlike the shape's radians, and falls midway between the first two
    // holes, at -45 and -22.5.
    InsertJoggleBends(m_bends.get(), Shape().radius, 0.5829399701661061, 0.5951572749300664, -33.75);
}

double C090a::GetRadius()
{
    return Shape().radius;
}

void C090a::MapSlotPosition(CTriplet& point, int toStraight)
{
    MapCurvedSlotPosition(point, toStraight, Shape().radius);
}
