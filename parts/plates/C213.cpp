/*
 * Models a rod connector rolled from a flat sheet into a sleeve, with a rod opening at each end.
 * GetLength gives the flat size, from which both the bend spacing and the outline follow, so a
 * change there reshapes all of them. PlaceHoles sets up the default bends before it positions the
 * openings on the sleeve's axis.
 */
#include "parts/plates/RodConnectorCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C213, CBendPart, kVersionableSchema)

namespace
{

// The rod openings are holes only so thick at the sleeve's edges.
constexpr double kOpeningThickness = 0.00001;

} // namespace

C213::C213(CModel* model) : CBendPart(model)
{
    Init(model, 2);
}

double C213::GetLength()
{
    // The circumference at mid-thickness for a bore of 0.15625, plus a net 0.03125 of extra sheet.
    return (GetThickness() + 0.15625) * kPlatePi + 0.0625 - 0.03125;
}

CHole* C213::GetReferenceHole()
{
    return HoleOrNull(*this, 0);
}

void C213::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.5f);
}

void C213::CreateDefaultBends()
{
    // Twelve lines roll the sheet 380 degrees: a sleeve overlapping itself.
    CBendPart::CreateDefaultBends();
    // Spacing the lines at a twelfth of the length spreads the roll over the whole sheet, 380 / 12
    // = 31.67 degrees a line.
    InsertRollingBend(m_bends.get(), 180, 380, GetLength() / 12, 6);
}

void C213::PlaceHoles()
{
    CreateDefaultBends();
    const double w = GetWidth();
    const double z = GetThickness() / 2 + kConnectorRodRadius;
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0, (w - kOpeningThickness) / 2, z), CTriplet(90, 0, 0), 0,
                          kOpeningThickness, 0, 0);
    // The opposite end, turned the other way so that the two openings face apart.
    if (CHole* hole = HoleOrNull(*this, 1))
        hole->InitVirtual(this, CTriplet(0, -(w - kOpeningThickness) / 2, z), CTriplet(-90, 0, 0), 0,
                          kOpeningThickness, 0, 0);
}

void C213::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The middle band stands 1/16 inch back, so that the rolled edges
    // interlock.
    const double t = GetThickness();
    const double l = GetLength();
    const double w = GetWidth();
    // Only the lower half is listed and the mirror adds the rest. At -l/2 the middle band sticks
    // out 1/16 beyond the outer bands, and at l/2 it is 1/16 short, so every band is l - 0.0625
    // long.
    AddOutlinePoint(-l / 2, 0.25 - w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(0.0625 - l / 2, 0.25 - w / 2, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(0.0625 - l / 2, -w / 2, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(l / 2, -w / 2, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(l / 2, 0.25 - w / 2, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(l / 2 - 0.0625, 0.25 - w / 2, t, 0, 1, 0, outline, normals);
    MirrorOutline(outline, normals, 0, true);
}
