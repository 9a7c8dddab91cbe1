/*
 * Describes a bracket with a long leg along x and a short one turned 135 degrees from it. Holes
 * and outline use the same leg end, so changing the angle or length means changing both.
 */
#include "parts/plates/CornerBracketCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C133c, CBendablePart, kVersionableSchema)

C133c::C133c(CModel* model) : CBendablePart(model)
{
    Init(model, 4);
}

int C133c::GetCatalogueIndex()
{
    return 508;
}

double C133c::GetThickness()
{
    return 0.028;
}

double C133c::GetWeight()
{
    return 4.0;
}

double C133c::GetBoundingRadius()
{
    return 2.0;
}

int C133c::HasExtraTransform()
{
    return 1;
}

void C133c::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.25f, 0.125f, 0.0f);
}

void C133c::PlaceHoles()
{
    // The short leg at 135 degrees.
    PlaceHole(*this, 0, 0, 0);
    PlaceHole(*this, 1, 0.5, 0);
    PlaceHole(*this, 2, 1.0, 0);
    // Half a unit along 135 degrees gives about (-0.354, 0.354).
    PlaceHole(*this, 3, -0.5 / std::sqrt(2.0), 0.5 / std::sqrt(2.0));
}

void C133c::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // 67.5 degrees is midway between the edge normals of the long leg, 90, and the short leg, 45.
    const double c = std::cos(Radians(67.5));
    const double s = std::sin(Radians(67.5));
    AddOutlineArc(1.0, 0, 0.25, t, Radians(270), Radians(90), outline, normals, 0, 0);
    AddOutlinePoint(0.25 * c, 0.25, t, 0, 1, 0, outline, normals);
    // The point is repeated with the blended normal so that shading can change at the corner
    // without moving the outline.
    AddOutlinePoint(0.25 * c, 0.25, t, c, s, 0, outline, normals);
    AddOutlineArc(-0.5 / std::sqrt(2.0), 0.5 / std::sqrt(2.0), 0.25, t, Radians(45), Radians(235), outline,
                  normals, 0, 0);
    AddOutlineArc(0, 0, 0.25, t, Radians(225), Radians(270), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}
