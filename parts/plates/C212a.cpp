/*
 * Models a rod and strip connector cut from flat sheet, whose forked end is curled round the rod.
 * The curl radius, half the thickness plus the rod radius, is used for both the bend lines and the
 * bore, so the two must change together.
 */
#include "parts/plates/RodConnectorCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C212a, CBendPart, kVersionableSchema)

C212a::C212a(CModel* model) : CBendPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(2);
    C212a::PlaceHoles();
}

void C212a::CreateDefaultBends()
{
    // Sixteen lines of 18 degrees curl the end 288 degrees round the rod.
    CBendPart::CreateDefaultBends();
    // One step is the arc for 18 degrees, a twentieth of the circle at mid-thickness.
    const double s = (GetThickness() / 2 + kConnectorRodRadius) * 2 * kPlatePi / 20;
    double o = 0.5;
    for (int k = 0; k < 16; ++k)
    {
        // Advancing before inserting puts the first line at 0.5 + s and the last at 0.5 + 16 * s.
        o += s;
        InsertBendLine(m_bends.get(), 0, o, 18);
    }
}

void C212a::PlaceHoles()
{
    CreateDefaultBends();
    PlaceHole(*this, 0, 0, 0);
    if (CHole* bore = HoleOrNull(*this, 1))
        bore->InitVirtual(this, CTriplet(0.5, 0, GetThickness() / 2 + kConnectorRodRadius),
                          CTriplet(90, 0, 0), 0, GetWidth(), 0, 0);
}

void C212a::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    const double w = GetWidth();
    // Half the angle at which the 0.3125 radius end meets the straight edges; the width may not
    // exceed 0.625, or asin has no result.
    const double alpha = std::asin((w / 2) / 0.3125);
    AddOutlineArc(0.0625, 0, 0.3125, t, kPlatePi - alpha, kPlatePi + alpha, outline, normals, 0, 0);
    AddOutlinePoint(1.0, -w / 2, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(1.0, -0.09375, t, 0, 1, 0, outline, normals);
    // The next points cut a slot 0.09375 wide from x = 0.5 out to the end at x = 1.
    AddOutlinePoint(0.5, -0.09375, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(0.5, 0, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(1.0, 0, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(1.0, w / 2, t, 0, 1, 0, outline, normals);
    CloseOutline(outline, normals);
}
