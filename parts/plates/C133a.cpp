/*
 * Describes a small corner bracket with a hole at the corner and one half a unit along each leg.
 * Its outline rounds each hole with radius 0.25 and joins the legs by a shallow concave arc.
 */
#include "parts/plates/CornerBracketCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C133a, CBendablePart, kVersionableSchema)

C133a::C133a(CModel* model) : CBendablePart(model)
{
    Init(model, 3);
}

int C133a::GetCatalogueIndex()
{
    return 506;
}

double C133a::GetThickness()
{
    return 0.024;
}

double C133a::GetWeight()
{
    return 2.0;
}

double C133a::GetBoundingRadius()
{
    return 1.0;
}

int C133a::HasExtraTransform()
{
    return 1;
}

void C133a::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.25f, 0.25f, 0.0f);
}

void C133a::PlaceHoles()
{
    PlaceHole(*this, 0, 0, 0);
    PlaceHole(*this, 1, 0.5, 0);
    PlaceHole(*this, 2, 0, 0.5);
}

void C133a::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // Ending at 70 degrees here and starting at 20 on the other leg mirrors the two ends about x =
    // y, since 90 - 70 = 20.
    AddOutlineArc(0.5, 0, 0.25, t, Radians(270), Radians(70), outline, normals, 0, 0);
    // The centre lies on the diagonal, and 240 and 210 are each 15 degrees from 225, so the curve
    // is symmetric too.
    AddOutlineArc(0.75, 0.75, 0.555, -t, Radians(240), Radians(210), outline, normals, 0, 0);
    AddOutlineArc(0, 0.5, 0.25, t, Radians(20), Radians(180), outline, normals, 0, 0);
    AddOutlineArc(0, 0, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void C133a::Serialize(CArchive& ar)
{
    // Documents before this version carried no bends for the part.
    CPart::Serialize(ar);
    SerializeGatedBends(*this, m_bends, ar, kCornerBracketBendsVersion);
}
