/*
 * Lays out the geometry shared by the corner gusset and its brackets: two arms from a corner hole
 * at the origin, two diagonal holes and a shaped cut-out. Outer contour and cut-out are chains of
 * arcs that must follow one another end to end before CloseOutline. InsertFlangeBend is left for
 * derived classes to call.
 */
#include "parts/plates/CornerGusset.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CCornerGusset, CBendablePart)

namespace
{

// Half the pitch times sin 60: the diagonal holes' offset from the arms.
const double kDiagonal = 0.5 * std::sin(Radians(60));

} // namespace

void CCornerGusset::PlaceHoles()
{
    size_t i = 0;
    // Steps of 0.5 are exact in binary, so the last hole is not lost to rounding. The two loops
    // fill indices 0 to 4 and 5 to 7, leaving 8 and 9 for the diagonal and 10 for the cut-out: 11,
    // as in kHoleCount.
    for (double x = 0; x <= 2.0; x += 0.5)
        PlaceHole(*this, i++, x, 0);
    for (double y = 0.5; y <= 1.5; y += 0.5)
        PlaceHole(*this, i++, 0, y);
    // With kDiagonal about 0.433, this hole is half an inch from the arm holes at x = 1.0 and x =
    // 1.5.
    PlaceHole(*this, 8, 1.25, kDiagonal);
    PlaceHole(*this, 9, kDiagonal, 1.25);
    CHole* cutout = StartCutout(*this, 10);
    if (!cutout)
        return;
    const double t = GetThickness();
    COutline& contour = cutout->GetContour();
    CPointArray& normals = cutout->GetNormals();
    // The cut-out is traced clockwise, against the direction of the outer contour, hence the
    // negative thickness on its corner arcs.
    AddOutlineArc(0.4375, 0.4375, 0.1875, -t, Radians(270), Radians(180), contour, normals, 0, 0);
    AddOutlineArc(0.4375, 0.875, 0.1875, -t, Radians(180), Radians(45), contour, normals, 0, 0);
    AddOutlineArc(1.8125, 1.8125, 1.5, t, Radians(220), Radians(230), contour, normals, 0, 0);
    // 405 is 45 plus a full turn, so the angle can fall steadily to 270, a sweep of 135.
    AddOutlineArc(0.875, 0.4375, 0.1875, -t, Radians(405), Radians(270), contour, normals, 0, 0);
    CloseOutline(contour, normals);
}

void CCornerGusset::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(2.0, 0, 0.25, t, Radians(270), Radians(450), outline, normals, 0, 0);
    AddOutlinePoint(1.5, 0.25, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(1.5, 0.25, t, 1, 0, 0, outline, normals);
    AddOutlineArc(1.25, kDiagonal, 0.25, t, 0, Radians(45), outline, normals, 0, 0);
    // Shares its centre with the curved side of the cut-out. Their radii, 1.25 and 1.5, leave a
    // band a quarter inch wide.
    AddOutlineArc(1.8125, 1.8125, 1.25, -t, Radians(250), Radians(200), outline, normals, 0, 0);
    AddOutlineArc(kDiagonal, 1.25, 0.25, t, Radians(45), Radians(90), outline, normals, 0, 0);
    AddOutlinePoint(0.25, 1.5, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(0.25, 1.5, t, 1, 0, 0, outline, normals);
    AddOutlineArc(0, 1.5, 0.25, t, 0, Radians(180), outline, normals, 0, 0);
    AddOutlineArc(0, 0, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

double CCornerGusset::GetBoundingRadius()
{
    return std::hypot(2.5, 1.5);
}

void CCornerGusset::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(1.0f, 0.5f, 0.0f);
}

void CCornerGusset::InsertFlangeBend(double angle)
{
    // With the thickness of 0.028 the line lies at y = 0.27 or so, just clear of the x arm's edge
    // at 0.25.
    InsertBendLine(m_bends.get(), 90, GetThickness() * std::sqrt(2.0) / 2 + 0.25, angle);
}
