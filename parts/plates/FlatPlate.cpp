#include "parts/plates/FlatPlate.h"

#include "framework/Hole.h"
#include "parts/strips/Strip.h"

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CFlatPlate, CBendablePart)

void CFlatPlate::SetUpFromModel(CModel* model, int holeCount)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(holeCount);
    PlaceHoles();
}

int CFlatPlate::GetHoleCount()
{
    return int(GetWidth() * GetLength() * 4 + 0.5);
}

double CFlatPlate::GetWeight()
{
    return GetLength() * kWeightPerSquareInch * GetWidth();
}

void CFlatPlate::PlaceHoles()
{
    const double length = GetLength();
    const double width = GetWidth();
    const double thickness = GetThickness();
    const double endX = (length - 0.5) / 2;
    const double endY = (width - 0.5) / 2;
    // Column by column from -x, each from -y. The catalogue sizes are
    // multiples of 0.5, so the steps land exactly on the limits.
    size_t i = 0;
    for (double x = -endX; x <= endX; x += 0.5)
        for (double y = -endY; y <= endY; y += 0.5)
        {
            const bool endColumn = std::fabs(std::fabs(x) - endX) < 1e-5;
            const double slot = endColumn ? GetEndSlotLength() : 0.0;
            const double sign = x >= 0 ? 1.0 : -1.0;
            const double placedX = endColumn ? x - GetEndHoleInset() * sign : x;
            // A damaged document may bring fewer holes than the grid: those
            // it lacks are skipped rather than failing the drawing.
            if (i < m_holes.size())
                m_holes[i]->BuildContour(this, CTriplet(placedX, y, 0), CTriplet(0, 0, 0), thickness, slot, 0,
                                         0, 0, 1, 0, 0);
            ++i;
        }
}

void CFlatPlate::BuildOutline(COutline& outline, CPointArray& normals)
{
    CStrip::BuildRoundedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}
