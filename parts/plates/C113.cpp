/*
 * Builds a bendable frame plate in a fixed order: model defaults, bends, sixteen holes, then their
 * positions. Indices 0 to 13 are ordinary holes and 14 and 15 are the cut-outs. Without a model
 * the constructor leaves all of this undone.
 */
#include "parts/plates/LargePlateCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C113, CBendablePart, kVersionableSchema)

C113::C113(CModel* model) : CBendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    C113::CreateDefaultBends();
    // PlaceHoles fills holes by index, so they must be added first.
    AddHoles(16);
    C113::PlaceHoles();
}

void C113::CreateDefaultBends()
{
    // Two opposite jogs across the frame.
    CBendPart::CreateDefaultBends();
    // The angles of each pair cancel, so the plate beyond a jog stays parallel to the rest. The
    // two lines of a pair lie about 0.0221 apart.
    InsertBendLine(m_bends.get(), 90, 0.171875, -45);
    InsertBendLine(m_bends.get(), 90, 0.19397208691207962, 45);
    InsertBendLine(m_bends.get(), 90, 0.828125, 45);
    InsertBendLine(m_bends.get(), 90, 0.8502220869120796, -45);
}

void C113::PlaceHoles()
{
    size_t i = 0;
    // Steps of 0.5 are exact in binary, so 2.5 is reached and the row takes indices 0 to 10.
    for (double x = -2.5; x <= 2.5; x += 0.5)
        PlaceHole(*this, i++, x, 0);
    // These two holes lie on the unit circle at 30 and 150 degrees, and hole 13 at its top.
    PlaceHole(*this, 11, 0.8660254, 0.5, 0, -30);
    PlaceHole(*this, 12, -0.8660254, 0.5, 0, 30);
    PlaceHole(*this, 13, 0, 1.0);
    CHole* right = StartCutout(*this, 14);
    CHole* left = StartCutout(*this, 15);
    if (!right || !left)
        return;
    // Two rounded triangular windows.
    const double t = GetThickness();
    const double r = 0.041666666666666664;
    COutline& contour = right->GetContour();
    CPointArray& normals = right->GetNormals();
    // 420 is 60 plus a full turn, which leaves a fall of 150 degrees to 270.
    AddOutlineArc(1.1033333333333333, 0.19791666666666666, r, -t, Radians(420), Radians(270), contour,
                  normals, 16, 0);
    AddOutlineArc(0.19791666666666666, 0.19791666666666666, r, -t, Radians(270), Radians(180), contour,
                  normals, 16, 0);
    AddOutlineArc(0.19791666666666666, 0.6033333333333334, r, -t, Radians(180), Radians(60), contour, normals,
                  16, 0);
    CloseOutline(contour, normals);
    // The left window is made from the right contour, so that one must be closed first.
    AppendMirroredOutline(left->GetContour(), left->GetNormals(), contour, normals, 1);
}

void C113::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    const double c60 = 0.5;
    const double s60 = 0.8660254037844386;
    AddOutlineArc(2.5, 0, 0.15625, t, Radians(270), Radians(450), outline, normals, 0, 0);
    AddOutlinePoint(2.0, 0.15625, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(2.0, 0.15625, t, c60, s60, 0, outline, normals);
    AddOutlinePoint(0.15625, 1.0, t, c60, s60, 0, outline, normals);
    AddOutlineArc(0, 1.0, 0.15625, t, 0, Radians(90), outline, normals, 16, 0);
    // Only the half at positive x is built above; mirroring supplies the other.
    MirrorOutline(outline, normals, 1, true);
}
