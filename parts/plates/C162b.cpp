/*
 * Describes a plate that is laid out flat and then rolled by its default bends. Holes and outline
 * are given in flat coordinates, and the hole pitch and bend spacing both derive from the length
 * less 0.5625.
 */
#include "parts/plates/RolledPlateCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <cstdlib>

TV_IMPLEMENT_SERIAL(C162b, CFlatPlate, kVersionableSchema)

C162b::C162b(CModel* model) : CFlatPlate(model)
{
    SetUpBentPlate(*this, model, 73);
}

int C162b::GetCatalogueIndex()
{
    return 586;
}

double C162b::GetLength()
{
    return 6.875;
}

double C162b::GetWidth()
{
    return 4.5;
}

double C162b::GetThickness()
{
    return 0.018;
}

double C162b::GetWeight()
{
    return 60.0;
}

CHole* C162b::GetReferenceHole()
{
    // Columns -6 to -1 use 32 indices, so 36 is the centre hole, c = 0 and r = 0.
    return HoleOrNull(*this, 36);
}

int C162b::HasExtraTransform()
{
    return 1;
}

void C162b::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.0f, 0.0f, 1.0f);
}

void C162b::CreateDefaultBends()
{
    // Rolled through 405 degrees: the edges overlap by 45.
    CBendPart::CreateDefaultBends();
    InsertRollingBend(m_bends.get(), 180, 405, (GetLength() - 0.5625) / 16, 9, -0.001f);
}

void C162b::PlaceHoles()
{
    const double pitch = (GetLength() - 0.5625) / 12;
    size_t i = 0;
    for (int c = -6; c <= 6; ++c)
        for (int r = -4; r <= 4; ++r)
            if ((std::abs(c) < 5 || r != 4) && (std::abs(c) % 3 == 0 || std::abs(r) > 2))
                PlaceHole(*this, i++, c * pitch, r * 0.5, c == -6 ? 0.078 : 0.0);
}

void C162b::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Square at -y, a quarter-circle notch out of each corner at +y.
    const double l = GetLength();
    const double w = GetWidth();
    const double t = GetThickness();
    AddOutlinePoint(l / 2, -w / 2, t, 1, -1, 0, outline, normals);
    AddOutlinePoint(l / 2, w / 2 - 0.375, t, 1, 1, 0, outline, normals);
    AddOutlineArc(l / 2 - 0.375, w / 2, 0.375, -t, Radians(270), Radians(180), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, true);
}
