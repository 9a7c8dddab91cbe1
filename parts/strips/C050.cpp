/*
 * Models a short strip with curled ends and a boss at its centre. Holes 0 to 4 are placed
 * individually, hole 0 in the sheet and the rest as virtual holes belonging to the boss, while
 * DrawGeometry adds the boss to the drawn strip.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/strips/SheetSetUp.h"
#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C050, CStrip, kVersionableSchema)

// Five holes, placed by hand.
C050::C050(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, 5);
}

int C050::GetCatalogueIndex()
{
    return 263;
}

double C050::GetLength()
{
    return 1.0;
}

double C050::GetThickness()
{
    return 0.032;
}

double C050::GetWeight()
{
    return 5.0;
}

int C050::HasBoss()
{
    return 1;
}

CHole* C050::GetReferenceHole()
{
    return FindHole(0);
}

// The centre hole under the boss, the bore, and the boss's three cross holes.
void C050::PlaceHoles()
{
    const double t = GetThickness();
    SetUpSheetHole(*this, 0, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0, 0);
    if (CHole* bore = FindHole(1))
        bore->InitVirtual(this, CTriplet(0, 0, 0.171875 - t / 2), CTriplet(0, 0, 0), 0, 0.375, 0, 0);
    // With thickness 0.032 the cross holes lie at z 0.219125.
    const double z = t / 2 + 0.203125;
    for (int w = 1; w <= 3; ++w)
    {
        // Passes 1 to 3 fill holes 2 to 4; a hole that is not found is skipped.
        CHole* hole = FindHole(w + 1);
        if (!hole)
            continue;
        const double s = w == 2 ? -1 : 1;
        const CTriplet orientation(-90.0 * (w - 1) * s, -90.0 * w, 0);
        // The middle pass sits on the boss axis; passes 1 and 3 fall at x 0.1345 and -0.1345, with
        // y practically 0.
        if (w == 2)
            hole->InitVirtual(this, CTriplet(0, 0, z), orientation, 0, 0.375, 0, 0);
        else
            hole->InitVirtual(this,
                              CTriplet(0.1345 * std::sin(w * std::numbers::pi / 2),
                                       0.1345 * std::cos(w * std::numbers::pi / 2), z),
                              orientation, 1, 0.106, 0, 0);
    }
}

// Both ends curled back, each turn spread over seven lines.
void C050::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    InsertSoftenedBend(*this, -0.3125, 0, 180, -170, 0.03125, 3, 6);
    InsertSoftenedBend(*this, 0.3125, 0, 0, -170, 0.03125, 3, 6);
}

// Square corners: with radius 0 each corner is one point.
void C050::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRoundedRectangle(GetLength(), GetWidth(), 0, GetThickness(), outline, normals, 0);
}

int C050::DrawGeometry(CRenderState& state)
{
    // The strip's own result is returned, whatever the boss drawing does.
    const int drawn = CStrip::DrawGeometry(state);
    DrawStripBoss(*this, state, 0, -0.015625 - GetThickness() / 2, 90, 1, 1, 2);
    return drawn;
}
