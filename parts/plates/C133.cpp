/*
 * Describes a corner bracket with two legs of equal length along x and y. PlaceHoles fills the
 * nine holes requested by the constructor: five round, three slotted and one cut-out. BuildOutline
 * wraps the legs in arcs of radius 0.25 centred on the corner and end holes.
 */
#include "parts/plates/CornerBracketCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C133, CBendablePart, kVersionableSchema)

C133::C133(CModel* model) : CBendablePart(model)
{
    Init(model, 9);
}

int C133::GetCatalogueIndex()
{
    return 505;
}

double C133::GetThickness()
{
    return 0.024;
}

double C133::GetWeight()
{
    return 5.0;
}

double C133::GetBoundingRadius()
{
    return 1.5;
}

int C133::HasExtraTransform()
{
    return 1;
}

void C133::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.5f, 0.5f, 0.0f);
}

void C133::PlaceHoles()
{
    // Five leg holes, three slotted joints on the diagonal that are not cut
    // into the faces, and the three-lobed cut-out at the inner corner.
    PlaceHole(*this, 0, 0, 0);
    PlaceHole(*this, 1, 0.5, 0);
    PlaceHole(*this, 2, 1.0, 0);
    PlaceHole(*this, 3, 0, 0.5);
    PlaceHole(*this, 4, 0, 1.0);
    // The slot length is the square root of 2 less 1, and 135 degrees lays it across the diagonal
    // x = y.
    if (CHole* hole = PlaceHole(*this, 5, 0.5, 0.5, 0.41421356237309515, 135))
        hole->SetVirtual(1);
    // Hole 5 must be placed before it can be copied.
    CopyHole(*this, 6, 5);
    // This slot runs along the diagonal: its centre is 0.1036 short of (0.5, 0.5), half its
    // length, so its outer end meets that point.
    if (CHole* hole = PlaceHole(*this, 7, 0.42677669529663687, 0.42677669529663687, 0.20710678118654757, 45))
        hole->SetVirtual(1);
    CHole* cutout = StartCutout(*this, 8);
    if (!cutout)
        return;
    const double t = GetThickness();
    // near is 0.25 times the square root of 2 and far is 1 - near, which keeps the three lobes
    // symmetric about the diagonal.
    const double near = 0.35355339059327373;
    const double far = 0.6464466094067263;
    COutline& contour = cutout->GetContour();
    CPointArray& normals = cutout->GetNormals();
    AddOutlineArc(far, near, 0.086, -t, Radians(45), Radians(225), contour, normals, 0, 0);
    AddOutlinePoint(0.5, 0.375, t, 0, 1, 0, contour, normals);
    AddOutlineArc(near, near, 0.086, -t, Radians(315), Radians(135), contour, normals, 0, 0);
    AddOutlinePoint(0.375, 0.5, t, 1, 0, 0, contour, normals);
    AddOutlineArc(near, far, 0.086, -t, Radians(225), Radians(45), contour, normals, 0, 0);
    CloseOutline(contour, normals);
}

void C133::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // The sweep passes 360 degrees, so 270 to 45 covers 135.
    AddOutlineArc(1.0, 0, 0.25, t, Radians(270), Radians(45), outline, normals, 0, 0);
    AddOutlineArc(0, 1.0, 0.25, t, Radians(45), Radians(180), outline, normals, 0, 0);
    AddOutlineArc(0, 0, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void C133::Serialize(CArchive& ar)
{
    // Documents before this version carried no bends for the part.
    CPart::Serialize(ar);
    // Bends follow the CPart data in the archive, so this order must be the same for reading and
    // writing.
    SerializeGatedBends(*this, m_bends, ar, kCornerBracketBendsVersion);
}
