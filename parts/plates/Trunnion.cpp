/*
 * Builds a five-sided plate with five round holes and two mirrored cut-outs, and reads and writes
 * its bends. Holes 0 to 4 are the round ones, and 5 and 6 the cut-outs, whose contours are drawn
 * point by point. The constructor creates the holes; the placing methods then fill them by index.
 */
#include "parts/plates/Trunnion.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/plates/PlateParts.h"
#include "platform/Archive.h"

TV_IMPLEMENT_DYNAMIC(CTrunnion, CBendablePart)

CTrunnion::CTrunnion(CModel* model) : CBendablePart(model)
{
    // Without a model the part starts with no holes.
    if (model)
        AddHoles(7);
}

void CTrunnion::PlaceRoundHoles()
{
    size_t i = 0;
    // Gives hole 0 at the left foot, 1 to 3 up the middle from y = -0.5 to 0.5, and 4 at the right
    // foot. Steps of 0.5 are exact, so the test for x == 0 is reliable.
    for (double x = -0.5; x <= 0.5; x += 0.5)
    {
        PlaceHole(*this, i++, x, -0.5);
        if (x == 0)
            for (double y = 0; y <= 0.5; y += 0.5)
                PlaceHole(*this, i++, 0, y);
    }
}

void CTrunnion::BuildCutoutHoles()
{
    CHole* right = StartCutout(*this, 5);
    CHole* left = StartCutout(*this, 6);
    if (!right || !left)
        return;
    const double t = GetThickness();
    COutline& contour = right->GetContour();
    CPointArray& normals = right->GetNormals();
    // The corner is entered twice, with one normal for the sloping edge that closes the contour
    // and one for the upright edge that follows, which keeps it sharp. The normals point into the
    // opening, and the contour runs clockwise.
    AddOutlinePoint(0.5, 0, t, -0.7071068, -0.7071068, 0, contour, normals);
    AddOutlinePoint(0.5, 0, t, -1, 0, 0, contour, normals);
    AddOutlineArc(0.46875, -0.203125, 0.03125, -t, Radians(360), Radians(270), contour, normals, 16, 0);
    AddOutlineArc(0.28125, -0.203125, 0.03125, -t, Radians(270), Radians(180), contour, normals, 16, 0);
    AddOutlineArc(0.28125, 0.21875, 0.03125, -t, Radians(180), Radians(45), contour, normals, 16, 0);
    CloseOutline(contour, normals);
    // Comes after CloseOutline so that the left cut-out is mirrored from the finished contour.
    AppendMirroredOutline(left->GetContour(), left->GetNormals(), contour, normals, 1);
}

void CTrunnion::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // Both side corners are doubled, one normal for each adjoining edge, so they shade as sharp
    // corners.
    AddOutlinePoint(0.75, 0, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(0.75, 0, t, 0.7071068, 0.7071068, 0, outline, normals);
    AddOutlineArc(0, 0.5, 0.25, t, Radians(45), Radians(135), outline, normals, 0, 0);
    AddOutlinePoint(-0.75, 0, t, -0.7071068, 0.7071068, 0, outline, normals);
    AddOutlinePoint(-0.75, 0, t, -1, 0, 0, outline, normals);
    AddOutlineArc(-0.5, -0.5, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    AddOutlineArc(0.5, -0.5, 0.25, t, Radians(270), Radians(360), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void CTrunnion::Serialize(CArchive& ar)
{
    // Calls CPart directly, past CBendablePart, because the bends are stored below behind their
    // version gate.
    CPart::Serialize(ar);
    // Only loading from a file counts: version 7 gets the factory bend, version 8 its stored
    // bends.
    const bool older = ar.IsLoading() && ar.IsFileArchive() && ar.GetFileVersion() < kBendsVersion;
    SerializeGatedBends(*this, m_bends, ar, kBendsVersion);
    // Such a document had the factory bend and no way to change it.
    if (older)
        CreateDefaultBends();
}
