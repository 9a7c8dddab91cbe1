/*
 * Describes a flanged plate with a long lower row of holes and a shorter upper one, so it places
 * its own holes and draws its own outline instead of using a full grid. The constructor's count of
 * 12 has to match what PlaceHoles places.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C051d, CFlangedPlate, kVersionableSchema)

C051d::C051d(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 12);
}

int C051d::GetCatalogueIndex()
{
    return 269;
}

double C051d::GetLength()
{
    return 3.5;
}

double C051d::GetWidth()
{
    return 1.0;
}

double C051d::GetThickness()
{
    return 0.024;
}

double C051d::GetWeight()
{
    return 12.0;
}

CHole* C051d::GetReferenceHole()
{
    // The fourth hole of the bottom row: x = -1.5 + 3 * 0.5 = 0, y = 0, the origin of the plate.
    return HoleOrNull(*this, 3);
}

void C051d::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // (3.5 - 2.06 - 0.024) / 2 = 0.708 for both bends.
    InsertBendLine(m_bends.get(), 0, (GetLength() - 2.06 - t) / 2, 90);
    InsertBendLine(m_bends.get(), 180, (GetLength() - 2.06 - t) / 2, 90);
}

void C051d::PlaceHoles()
{
    // Seven holes along the bottom row, five above them.
    size_t i = 0;
    // Steps of 0.5 are exact in binary, so y == 0 and the end values compare reliably; a step such
    // as 0.1 could lose a row or a hole.
    for (double y = 0; y <= 0.5; y += 0.5)
        for (double x = -1.5; x <= 1.5; x += 0.5)
            if (y == 0 || std::fabs(x) <= 1)
                PlaceHole(*this, i++, x, y);
}

void C051d::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(1.5, 0, 0.25, t, Radians(270), Radians(70), outline, normals, 0, 0);
    // The hollow between the round end and the upper corner: it turns clockwise, from 240 down to
    // 210 degrees, and takes the thickness with a minus sign.
    AddOutlineArc(1.75, 0.75, 0.555, -t, Radians(240), Radians(210), outline, normals, 0, 0);
    AddOutlineArc(1, 0.5, 0.25, t, Radians(20), Radians(90), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, true);
}
