/*
 * Places the holes, outlines and bend lines of the flat two-hole brackets and of the L-shaped
 * corner brackets. Both are laid out flat, and the bend helpers are there for derived classes to
 * fold them.
 */
#include "parts/strips/Bracket.h"

#include "framework/Geometry.h"
#include "parts/strips/SheetSetUp.h"
#include "parts/strips/Strip.h"

#include <numbers>

TV_IMPLEMENT_DYNAMIC(CBracket, CBendablePart)
TV_IMPLEMENT_DYNAMIC(CCornerAngleBracket, CBendablePart)

void CBracket::PlaceHoles()
{
    // Hole 0 sits 0.171875 in from the -x end: with length 0.90625 that is x = -0.28125, and the
    // slot falls at 0.1875.
    const double x = 0.171875 - GetLength() / 2;
    SetUpSheetHole(*this, 0, CTriplet(x, 0, 0), CTriplet(0, 0, 0), 0, 0);
    SetUpSheetHole(*this, 1, CTriplet(x + 0.46875, 0, 0), CTriplet(0, 0, 0), kSlot, 0);
}

void CBracket::BuildOutline(COutline& outline, CPointArray& normals)
{
    CStrip::BuildRoundedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}

void CBracket::InsertBracketBend(double x, double angle)
{
    // Direction 180 points to -x, the side of hole 0.
    InsertBendThrough(*this, x, 0, 180, angle, 0.03125);
}

CHole* CCornerAngleBracket::GetReferenceHole()
{
    return FindPartHole(*this, 0);
}

void CCornerAngleBracket::PlaceHoles()
{
    SetUpSheetHole(*this, 0, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0);
    SetUpSheetHole(*this, 1, CTriplet(0, 0.5, 0), CTriplet(0, 0, 0), 0, 0);
    SetUpSheetHole(*this, 2, CTriplet(-0.5, 0, 0), CTriplet(0, 0, 0), 0.1875, 0);
}

void CCornerAngleBracket::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // The contour runs counter-clockwise: round the corner, up to the +y arm's end, through the
    // inner corner, round the -x arm's end and back.
    AddOutlineArc(0, 0, 0.25, t, 3 * std::numbers::pi / 2, 2 * std::numbers::pi, outline, normals, 0, 0);
    AddOutlineArc(0, 0.5, 0.25, t, 0, std::numbers::pi, outline, normals, 0, 0);
    // The sharp inner corner, facing into the angle between the arms.
    AddOutlinePoint(-0.25, 0.25, t, -0.7071067811865476, 0.7071067811865476, 0, outline, normals);
    AddOutlineArc(-0.5, 0, 0.25, t, std::numbers::pi / 2, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void CCornerAngleBracket::InsertArmBends(double xArmAngle, double yArmAngle)
{
    // With thickness 0.024 the offset is 0.274, just past the 0.25 end radius.
    const double offset = GetThickness() + 0.25;
    InsertFactoryBend(*this, 180, offset, xArmAngle);
    InsertFactoryBend(*this, 90, offset, yArmAngle);
}
