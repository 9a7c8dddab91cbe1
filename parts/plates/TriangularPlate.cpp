/*
 * Lays out the holes and outline of a right-angled triangular plate from its length and width
 * alone, with the corner hole at the origin. Holes run first along x, then up y, and slots on the
 * hypotenuse take the indices after them. Sizes reach half a hole spacing beyond the end holes in
 * total, so the last hole of an edge lies at the size less 0.5.
 */
#include "parts/plates/TriangularPlate.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CTriangularPlate, CFlexiblePlate)

int CTriangularPlate::GetHoleCount()
{
    // The corner hole belongs to both edges and is counted once: 2.5 by 1.5 gives 5 + 3 - 1 = 7.
    return int((GetWidth() + GetLength()) * 2 - 1);
}

void CTriangularPlate::PlaceHoles()
{
    const double length = GetLength();
    const double width = GetWidth();
    size_t i = 0;
    for (double x = 0; x < length; x += 0.5)
        PlaceHole(*this, i++, x, 0);
    // Starts at 0.5 because the x row has already placed the corner hole.
    for (double y = 0.5; y < width; y += 0.5)
        PlaceHole(*this, i++, 0, y);
}

void CTriangularPlate::PlaceDoubledHypotenuseSlots(double d1, double d2)
{
    const double top = GetWidth() - 0.5;
    // Negative, as the slots run down from the top hole at (0, top). With length 2.5 and width 2
    // the slope is about -36.87 degrees, and a distance of 1.25 lands on (1, 0.75).
    const double theta = -std::atan2(top, GetLength() - 0.5);
    const double degrees = theta * 180.0 / kPlatePi;
    // The qualified call bypasses any subclass override, so n is the number of edge holes and the
    // slots fill n to n + 3.
    const size_t n = size_t(CTriangularPlate::GetHoleCount());
    PlaceHole(*this, n, d1 * std::cos(theta), top + d1 * std::sin(theta), 0.328125, degrees);
    CopyHole(*this, n + 1, n);
    PlaceHole(*this, n + 2, d2 * std::cos(theta), top + d2 * std::sin(theta), 0.328125, degrees);
    CopyHole(*this, n + 3, n + 2);
}

void CTriangularPlate::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double length = GetLength();
    const double width = GetWidth();
    const double t = GetThickness();
    const double hypotenuse = std::atan2(length, width);
    AddOutlinePoint(0, -0.25, t, 0, -1, 0, outline, normals);
    AddOutlineArc(length - 0.5, 0, 0.25, t, Radians(270), hypotenuse, outline, normals, 0, 0);
    AddOutlineArc(0, width - 0.5, 0.25, t, hypotenuse, Radians(180), outline, normals, 0, 0);
    // Ends at 270 degrees on (0, -0.25), the point the outline began with.
    AddOutlineArc(0, 0, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
}

void CTriangularPlate::BuildGussetOutline(double cx, double cy, double radius, COutline& outline,
                                          CPointArray& normals)
{
    const double length = GetLength();
    const double width = GetWidth();
    const double t = GetThickness();
    AddOutlineArc(0, 0, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    AddOutlineArc(length - 0.5, 0, 0.25, t, Radians(270), Radians(90), outline, normals, 0, 0);
    // The concave arc runs clockwise, against the others, and takes the thickness negated. It goes
    // from (cx, cy - radius) to (cx - radius, cy); both differences must be 0.25 to meet the arms'
    // inner edges without a step.
    AddOutlineArc(cx, cy, radius, -t, Radians(270), Radians(180), outline, normals, 0, 0);
    AddOutlineArc(0, width - 0.5, 0.25, t, 0, Radians(180), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void CTriangularPlate::ApplyExtraTransform(CMatrixStack& stack)
{
    // Half the distance between the end holes: 2.5 by 1.5 moves the frame to (1, 0.5).
    stack.Translate(float((GetLength() - 0.5) / 2), float((GetWidth() - 0.5) / 2), 0.0f);
}
