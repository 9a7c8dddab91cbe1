/*
 * Describes an L-shaped bracket with three holes along x and one up the short leg. The outline
 * runs round the long leg's end, through the inner corner, round the short leg and back past the
 * shared corner hole.
 */
#include "parts/plates/CornerBracketCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C133b, CBendablePart, kVersionableSchema)

C133b::C133b(CModel* model) : CBendablePart(model)
{
    Init(model, 4);
}

int C133b::GetCatalogueIndex()
{
    return 507;
}

double C133b::GetThickness()
{
    return 0.028;
}

double C133b::GetWeight()
{
    return 4.0;
}

double C133b::GetBoundingRadius()
{
    return 1.5;
}

int C133b::HasExtraTransform()
{
    return 1;
}

void C133b::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.5f, 0.25f, 0.0f);
}

void C133b::PlaceHoles()
{
    PlaceHole(*this, 0, 0, 0);
    PlaceHole(*this, 1, 0.5, 0);
    PlaceHole(*this, 2, 1.0, 0);
    PlaceHole(*this, 3, 0, 0.5);
}

void C133b::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(1.0, 0, 0.25, t, Radians(270), Radians(90), outline, normals, 0, 0);
    // This concave quarter circle runs from (0.5, 0.25) to (0.25, 0.5), where the next arc starts,
    // so the inner corner is filled without a step.
    AddOutlineArc(0.5, 0.5, 0.25, -t, Radians(270), Radians(180), outline, normals, 0, 0);
    AddOutlineArc(0, 0.5, 0.25, t, 0, Radians(180), outline, normals, 0, 0);
    AddOutlineArc(0, 0, 0.25, t, Radians(180), Radians(270), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}
