/*
 * Lays out a sheet's holes under one running index: round ones along the long edges, slotted ones
 * down the end columns, then perhaps one in the centre.
 */
#include "parts/plates/FlexiblePlate.h"

#include "parts/plates/PlateParts.h"
#include "parts/strips/Strip.h"

TV_IMPLEMENT_DYNAMIC(CFlexiblePlate, CBendablePart)

int CFlexiblePlate::GetHoleCount()
{
    // Each corner lies on two edges and is counted twice, so 4 come off: 5.5 by 2.5 gives 32 - 4 =
    // 28, or 29 with the centre hole.
    return int(4 * GetWidth() + 4 * GetLength()) - 4 + (HasCentreHole() ? 1 : 0);
}

size_t CFlexiblePlate::PlaceLongEdgeHoles(size_t first, int inset)
{
    const double endX = (GetLength() - 0.5) / 2 - 0.5 * inset;
    const double endY = (GetWidth() - 0.5) / 2;
    const double rowStep = GetWidth() - 0.5;
    size_t i = first;
    for (double y = -endY; y <= endY; y += rowStep)
    {
        for (double x = -endX; x <= endX; x += 0.5)
            PlaceHole(*this, i++, x, y);
        // A plate half an inch wide has one row; the step would never end it.
        if (rowStep <= 0)
            break;
    }
    return i;
}

void CFlexiblePlate::PlaceHoles()
{
    // An inset of 1 leaves the corners to the slotted end columns; with 0 they would be placed
    // twice.
    size_t i = PlaceLongEdgeHoles(0, 1);
    const double endX = (GetLength() - 0.5) / 2;
    const double endY = (GetWidth() - 0.5) / 2;
    const double columnStep = GetLength() - 0.5;
    for (double x = -endX; x <= endX; x += columnStep)
    {
        for (double y = -endY; y <= endY; y += 0.5)
            PlaceHole(*this, i++, x, y, kEndSlotLength);
        if (columnStep <= 0)
            break;
    }
    if (HasCentreHole())
        PlaceHole(*this, i, 0, 0);
}

void CFlexiblePlate::BuildOutline(COutline& outline, CPointArray& normals)
{
    CStrip::BuildRoundedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}
