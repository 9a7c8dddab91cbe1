/*
 * Describes a 2.5 by 2.5 flanged plate whose upper part is narrower than its lower part, so that
 * the flanges stand beside the lower rows alone. Holes and outline are its own and have to agree
 * with each other and with the count of 21 given in the constructor.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C051e, CFlangedPlate, kVersionableSchema)

C051e::C051e(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 21);
}

int C051e::GetCatalogueIndex()
{
    return 270;
}

double C051e::GetLength()
{
    return 2.5;
}

double C051e::GetWidth()
{
    return 2.5;
}

double C051e::GetWeight()
{
    return 12.0;
}

CHole* C051e::GetReferenceHole()
{
    // Two rows of five come first, so index 12 is the third hole of the row y = 0, at x = 0: the
    // centre of the plate.
    return HoleOrNull(*this, 12);
}

void C051e::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    InsertBendLine(m_bends.get(), 0, GetLength() / 2 - 0.5 - t, 90);
    InsertBendLine(m_bends.get(), 180, GetLength() / 2 - 0.5 - t, 90);
}

void C051e::PlaceHoles()
{
    // Three full rows below, two short rows on the narrow upper part.
    size_t i = 0;
    // Rows -1, -0.5 and 0 take five holes each and rows 0.5 and 1 take three: 15 + 6 = 21.
    for (double y = -1; y <= 1; y += 0.5)
        for (double x = -1; x <= 1; x += 0.5)
            if (y <= 0 || std::fabs(x) <= 0.5)
                PlaceHole(*this, i++, x, y);
}

void C051e::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // A sharp corner is entered twice at the same place, once with the normal of each edge that
    // meets there; a single point would have only one normal for both edges.
    AddOutlinePoint(0.688, -1.226, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(0.688, -1.226, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(0.688, -1.169, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(0.688, -1.169, t, 0, -1, 0, outline, normals);
    // The flange's outer corners. This arc starts at y = -0.919 - 0.25 = -1.169, level with the
    // point before it, and the next one ends at -0.081 + 0.25 = 0.169, level with the point after
    // it.
    AddOutlineArc(1, -0.919, 0.25, t, Radians(270), 0, outline, normals, 16, 0);
    AddOutlineArc(1, -0.081, 0.25, t, 0, Radians(90), outline, normals, 16, 0);
    AddOutlinePoint(0.688, 0.169, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(0.688, 0.169, t, 1, 0, 0, outline, normals);
    AddOutlineArc(0.438, 1, 0.25, t, 0, Radians(90), outline, normals, 16, 0);
    MirrorOutline(outline, normals, 1, true);
}
