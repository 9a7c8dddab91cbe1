/*
 * Cuts the edge holes, the lattice openings and the outlines of the braced girders. Placing fills
 * the hole indices in order: the two edge rows take 0 up to int(4 * length) - 1, the lattice
 * follows, and each helper hands back the next index. One opening of a series is written out point
 * by point and the rest are mirrored from an earlier one, so a source must be set up before its
 * copies. The number of openings placed has to agree with GetHoleCount, from which the closed
 * girder works back to its first end opening.
 */
#include "parts/strips/BracedGirder.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/strips/SheetSetUp.h"
#include "parts/strips/Strip.h"

#include <cmath>
#include <numbers>
#include <vector>

TV_IMPLEMENT_DYNAMIC(CBracedGirderBase, CBendablePart)
TV_IMPLEMENT_DYNAMIC(CBracedGirder, CBracedGirderBase)
TV_IMPLEMENT_DYNAMIC(CBracedGirderDouble, CBracedGirderBase)

namespace
{

// An opening's contour is set up once per placing: the cut-out keeps what
// was appended, and a contour appended twice would cut as two rings.
CHole* FreshCutout(CPart& part, int index)
{
    // A missing hole is passed on as null; the callers then skip the opening but still advance the
    // index, so later openings keep their numbers.
    CHole* hole = FindPartHole(part, index);
    if (!hole)
        return nullptr;
    hole->InitCutout(&part);
    hole->GetContour().Clear();
    hole->GetNormals().clear();
    return hole;
}

} // namespace

void CBracedGirderBase::PlaceHoles()
{
    const double length = GetLength();
    const double width = GetWidth();
    int i = 0;
    // Length 12.5 runs x from -6 to 6, 25 columns of two, which makes the 50 holes of int(4 *
    // length). Half-inch steps are exact in binary, so the inclusive test keeps the last column.
    for (double x = -(length - 0.5) / 2; x <= (length - 0.5) / 2; x += 0.5)
        for (double y = -(width - 0.5) / 2; y <= (width - 0.5) / 2; y += 1.5)
            SetUpSheetHole(*this, i++, CTriplet(x, y, 0), CTriplet(0, 0, 0), 0, 0);
}

void CBracedGirderBase::BuildOutline(COutline& outline, CPointArray& normals)
{
    CStrip::BuildRoundedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}

int CBracedGirderBase::SetUpOpening(int index, std::initializer_list<CPoint2> points)
{
    CHole* hole = FreshCutout(*this, index);
    if (!hole)
        return index + 1;
    const std::vector<CPoint2> p(points);
    const size_t n = p.size();
    // Twice the signed area: which side of each wall the opening lies on.
    double area = 0;
    for (size_t k = 0; k < n; ++k)
        area += p[k][0] * p[(k + 1) % n][1] - p[(k + 1) % n][0] * p[k][1];
    // A positive area means the points run counter-clockwise and the opening lies to the left of
    // each wall, so either winding gives normals that point inward.
    const double inward = area > 0 ? 1.0 : -1.0;
    const double t = GetThickness();
    for (size_t k = 0; k < n; ++k)
    {
        const double dx = p[(k + 1) % n][0] - p[k][0];
        const double dy = p[(k + 1) % n][1] - p[k][1];
        // Consecutive points must differ, because this length is a divisor; the last wall runs
        // back to the first point.
        const double len = std::hypot(dx, dy);
        AddOutlinePoint(p[k][0], p[k][1], t, -inward * dy / len, inward * dx / len, 0, hole->GetContour(),
                        hole->GetNormals());
    }
    CloseOutline(hole->GetContour(), hole->GetNormals());
    return index + 1;
}

int CBracedGirderBase::SetUpMirroredOpening(int index, int source, int axis, double dx)
{
    CHole* from = FindPartHole(*this, source);
    // This empties the target, so the source has to be another index.
    CHole* hole = FreshCutout(*this, index);
    if (!hole || !from)
        return index + 1;
    AppendMirroredOutline(hole->GetContour(), hole->GetNormals(), from->GetContour(), from->GetNormals(),
                          axis);
    // Only the contour moves: normals are directions and a shift leaves them as they are.
    if (dx != 0)
        TranslateOutline(hole->GetContour(), dx, 0);
    return index + 1;
}

int CBracedGirderBase::PlaceLatticeTriangles(int index, double x1, double limit)
{
    const double d = GetBarOffset();
    int i = SetUpOpening(index, {{x1, 0.5 - d}, {x1 + 1 - d, -0.5}, {x1 - 1 + d, -0.5}});
    // For length 12.5 the centres run from 4.5 down to -4.5, ten triangles.
    while (x1 - 1 >= limit)
    {
        x1 -= 1;
        i = SetUpMirroredOpening(i, i - 1, 0, -1);
    }
    return i;
}

void CBracedGirder::PlaceHoles()
{
    CBracedGirderBase::PlaceHoles();
    const double length = GetLength();
    const double x0 = (length - 0.5) / 2;
    const double d = GetBarOffset();
    int i = int(4 * length);
    // The end trapezoids; the -x one follows the zigzag's parity.
    i = SetUpOpening(i, {{x0, 0.5}, {x0, -0.5}, {x0 - 0.5 + d, -0.5}, {x0 - 1.5 + d, 0.5}});
    // Length 12.5 has ten triangles between the ends, so the far trapezoid is a half turn of the
    // first; length 5.5 has three, and a mirror about the y axis fits.
    i = SetUpMirroredOpening(i, i - 1, int(length - 0.5) % 2 == 1 ? 1 : -1, 0);
    const double x1 = x0 - 1.5;
    // Length 2.5 gives x1 = -0.5: the two trapezoids already fill the band.
    if (x1 >= 0)
        PlaceLatticeTriangles(i, x1, -(x0 - 1.5));
}

void CBracedGirderDouble::PlaceHoles()
{
    CBracedGirderBase::PlaceHoles();
    const double length = GetLength();
    const double d = GetBarOffset();
    // Half a diamond's diagonal. Diamonds one inch apart leave 1 - 2h = 2d between their tips, one
    // bar width measured across the bar.
    const double h = 0.5 - d;
    const double c = (length - 1.5) / 2;
    const double c2 = (length - 2.5) / 2;
    int i = int(4 * length);
    // Diamonds on the centre line, then the triangles along each edge, each
    // series alternating from one edge to the other.
    i = SetUpOpening(i, {{c, h}, {c + h, 0}, {c, -h}, {c - h, 0}});
    // Length 12.5 gives 12 diamonds here, then 11 triangles in each of the two series, 34 openings
    // in all.
    for (int k = 0; k < int(length - 1.5); ++k)
        i = SetUpMirroredOpening(i, i - 1, 0, -1);
    i = SetUpOpening(i, {{c2 + h, 0.5}, {c2, d}, {c2 - h, 0.5}});
    for (int k = 0; k < int(length) - 2; ++k)
        i = SetUpMirroredOpening(i, i - 1, 0, -1);
    i = SetUpOpening(i, {{c2 + h, -0.5}, {c2, -d}, {c2 - h, -0.5}});
    for (int k = 0; k < int(length) - 2; ++k)
        i = SetUpMirroredOpening(i, i - 1, 0, -1);
}

int CBracedGirderDoubleClosed::IsWholeInch()
{
    // Tests for a fraction below 0.3: 12.5 compares 13 with 12 and answers 0, 5.0 compares 5 with
    // 5 and answers 1.
    return int(GetLength() + 0.7) == int(GetLength()) ? 1 : 0;
}

int CBracedGirderDoubleClosed::GetHoleCount()
{
    const double length = GetLength();
    return int(4 * length) + 3 * int(length) + (IsWholeInch() ? 0 : 2);
}

void CBracedGirderDoubleClosed::PlaceHoles()
{
    CBracedGirderDouble::PlaceHoles();
    const double length = GetLength();
    const double d = GetBarOffset();
    const double e = kEndBar;
    const int f = IsWholeInch();
    // The end openings take the last four indices, or the last three for a whole-inch length: 12.5
    // counts 88 holes and starts at 84, 5.0 counts 35 and starts at 32.
    int i = GetHoleCount() - 4 + f;
    // The corners of the +x end, then the -x end's two corners or, for a
    // whole-inch length, one opening across the band.
    const int a = i;
    i = SetUpOpening(i,
                     {{length / 2 - e, 0.5}, {length / 2 - e, d - (0.25 - e)}, {length / 2 - 0.75 + d, 0.5}});
    i = SetUpMirroredOpening(i, a, 0, 0);
    if (f == 0)
    {
        i = SetUpMirroredOpening(i, a, 1, 0);
        SetUpMirroredOpening(i, i - 1, 0, 0);
    }
    else
        SetUpOpening(i, {{-length / 2 + e, (0.75 - e) - d},
                         {-length / 2 + 0.75 - d, 0},
                         {-length / 2 + e, d - (0.75 - e)}});
}

void CBracedGirderDoubleOpen::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double length = GetLength();
    const double x0 = (length - 0.5) / 2;
    const double d = GetBarOffset();
    const double e = kEndBar;
    const double t = GetThickness();
    const double slant = 0.7071067811865476;
    // Only the upper part of the -x end is written out, from the round end of the hole row down to
    // the short end face; the two mirrorings supply the rest.
    AddOutlineArc(-x0, 0.75, 0.25, t, std::numbers::pi / 2, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    AddOutlinePoint(-x0, 0.5, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(-length / 2 + 0.75 - d, 0.5, t, 0, -1, 0, outline, normals);
    // The corner is entered twice, once with the normal of each wall that meets there, which keeps
    // the edge sharp.
    AddOutlinePoint(-length / 2 + 0.75 - d, 0.5, t, -slant, slant, 0, outline, normals);
    AddOutlinePoint(-length / 2 + e, d - (0.25 - e), t, -slant, slant, 0, outline, normals);
    AddOutlinePoint(-length / 2 + e, d - (0.25 - e), t, -1, 0, 0, outline, normals);
    MirrorOutline(outline, normals, 0, false);
    MirrorOutline(outline, normals, 1, true);
}
