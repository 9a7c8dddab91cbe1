/*
 * Describes a small plate rolled into an open tube, with flat shading. Its holes and rectangular
 * outline are given unrolled.
 */
#include "parts/plates/RolledPlateCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C163, CFlatPlate, kVersionableSchema)

C163::C163(CModel* model) : CFlatPlate(model)
{
    SetUpBentPlate(*this, model, 8);
}

int C163::GetCatalogueIndex()
{
    return 587;
}

double C163::GetLength()
{
    return 2.0;
}

double C163::GetWidth()
{
    return 1.5;
}

double C163::GetThickness()
{
    return 0.0164;
}

double C163::GetWeight()
{
    return 7.333333333333333;
}

CHole* C163::GetReferenceHole()
{
    // Holes are placed with y varying fastest, so index 1 is (-0.5, 0).
    return HoleOrNull(*this, 1);
}

int C163::HasExtraTransform()
{
    return 1;
}

void C163::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.0f, 0.0f, 0.5f);
}

int C163::IsFlatShaded()
{
    return 1;
}

void C163::CreateDefaultBends()
{
    // Closed to 352 degrees, leaving a gap.
    CBendPart::CreateDefaultBends();
    // Scaling the length by 360 / 352 gives the full circumference, about 2.045, of which the
    // plate covers 2.0. A sixteenth of that is about 0.128.
    InsertRollingBend(m_bends.get(), 180, 352, GetLength() * 360 / 352 * 0.0625, 8);
}

void C163::PlaceHoles()
{
    size_t i = 0;
    for (double x : {-0.5, 0.5})
        for (double y : {-0.5, 0.0, 0.5})
            PlaceHole(*this, i++, x, y);
    PlaceHole(*this, i++, 0, -0.25);
    PlaceHole(*this, i, 0, 0.25);
}

void C163::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double l = GetLength();
    const double w = GetWidth();
    const double t = GetThickness();
    // Corners run anticlockwise, and each carries the normal of the edge that leaves it, so
    // reordering them would break the shading.
    AddOutlinePoint(l / 2, w / 2, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(-l / 2, w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-l / 2, -w / 2, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(l / 2, -w / 2, t, 1, 0, 0, outline, normals);
    CloseOutline(outline, normals);
}
