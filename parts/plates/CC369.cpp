/*
 * Builds a plate with five holes along a wide lower flange and two on a narrow upper one, both
 * folded by 45 degrees. Holes and outline are laid out flat; CreateDefaultBends supplies the
 * folds, and the extra transform turns the part by the same angle.
 */
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(CC369, CFlexiblePlate, kVersionableSchema)

CC369::CC369(CModel* model) : CFlexiblePlate(model)
{
    Init(model, 7);
}

int CC369::GetCatalogueIndex()
{
    return 970;
}

double CC369::GetLength()
{
    return 2.5;
}

double CC369::GetWidth()
{
    return 2.0;
}

double CC369::GetWeight()
{
    return 4.0;
}

int CC369::GetHoleCount()
{
    return 7;
}

void CC369::PlaceHoles()
{
    for (int i = 0; i <= 4; ++i)
        PlaceHole(*this, size_t(i), -1 + 0.5 * i, -0.75);
    PlaceHole(*this, 5, -0.25, 0.75);
    PlaceHole(*this, 6, 0.25, 0.75);
}

void CC369::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    const double shoulder = 0.5637413483941683;
    AddOutlineArc(-0.25, 0.75, 0.25, t, Radians(90), Radians(180), outline, normals, 0, 0);
    // The inner corner is entered twice, once with the normal of each edge meeting there, so that
    // it stays sharp. The second normal points at 180 - 32.3 = 147.7 degrees, the angle at which
    // the next arc starts.
    AddOutlinePoint(-0.5, 0.5, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.5, 0.5, t, -std::cos(shoulder), std::sin(shoulder), 0, outline, normals);
    AddOutlineArc(-1, -0.75, 0.25, t, Radians(147.7), Radians(270), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, true);
}

double CC369::GetThickness()
{
    return 0.023;
}

int CC369::HasExtraTransform()
{
    return 1;
}

void CC369::ApplyExtraTransform(CMatrixStack& stack)
{
    // Turning and shifting do not commute, so swapping these two calls would move the part
    // elsewhere.
    stack.Rotate(45.0f, 1.0f, 0.0f, 0.0f);
    stack.Translate(0.0f, 0.0f, 0.5f);
}

void CC369::CreateDefaultBends()
{
    // The two flanges beyond y = -0.5 and y = 0.5.
    CBendPart::CreateDefaultBends();
    // Both lines lie inside the hole rows at y = -0.75 and 0.75, so the middle panel has no holes.
    InsertBendLine(m_bends.get(), 90, -0.5, 45);
    InsertBendLine(m_bends.get(), 90, 0.5, 45);
}
