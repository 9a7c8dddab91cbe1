/*
 * Describes a plate shaped as a sector of a ring, with two side flanges that lean inwards by 7.5
 * degrees. The bends, the flange holes and the outline are built on that same angle and have to
 * change together.
 */
#include "parts/plates/CircularPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C054, CBendPart, kVersionableSchema)

C054::C054(CModel* model) : CBendPart(model)
{
    CPart::Init(model, 47);
}

int C054::GetCatalogueIndex()
{
    return 282;
}

double C054::GetLength()
{
    return 3.5;
}

double C054::GetWidth()
{
    return 4.5;
}

double C054::GetThickness()
{
    return 0.024;
}

double C054::GetWeight()
{
    return 33.0;
}

CHole* C054::GetReferenceHole()
{
    // The second column starts at index 9, so 13 is its fifth hole, at (0, 2).
    return HoleOrNull(*this, 13);
}

void C054::CreateDefaultBends()
{
    // The two side flanges; made again with the holes, never stored.
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // The two lines mirror each other: with t = 0.024 they pass through x = 1.226 and -1.226, and
    // 172.5 is 180 - 7.5.
    InsertBendThrough(m_bends.get(), 1.25 - t, 0, 7.5, 90, 1.0 / 32);
    InsertBendThrough(m_bends.get(), t - 1.25, 0, 172.5, 90, 1.0 / 32);
}

void C054::PlaceHoles()
{
    CreateDefaultBends();
    // The order fixes the indices that GetReferenceHole relies on: 3 * 9 in the columns, 2 beside
    // them and 9 on each flange make the 47 of the constructor.
    size_t i = 0;
    for (double x : {-0.5, 0.0, 0.5})
        for (double y = 0; y <= 4; y += 0.5)
            PlaceHole(*this, i++, x, y);
    PlaceHole(*this, i++, -1, 0);
    PlaceHole(*this, i++, 1, 0);
    // The flange holes run parallel to the bend lines.
    const double s = std::sin(Radians(7.5));
    const double c = std::cos(Radians(7.5));
    // Steps of half an inch along the leaning flange, from (1.5, 0) to about (0.98, 3.97) at f =
    // 4.
    for (double f = 0; f <= 4; f += 0.5)
        PlaceHole(*this, i++, 1.5 - f * s, f * c, 0.09375, 7.5);
    for (double h = 0; h <= 4; h += 0.5)
        PlaceHole(*this, i++, h * s - 1.5, h * c, 0.09375, 172.5);
}

void C054::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    AddOutlineArc(0, 9.5, 9.75, t, Radians(270), Radians(277.5), outline, normals, 0, 0);
    AddOutlineArc(1.5, 0, 0.25, t, Radians(262.5), Radians(7.5), outline, normals, 0, 0);
    AddOutlineArc(1, 4, 0.25, t, Radians(7.5), Radians(97.5), outline, normals, 0, 0);
    // The upper edge shares its centre with the lower one but is hollow, so it runs backwards with
    // a negative thickness. It ends at (0, 9.5 - 5.375) = (0, 4.125), on the mirror line.
    AddOutlineArc(0, 9.5, 5.375, -t, Radians(277.5), Radians(270), outline, normals, 0, 0);
    // The mirrored half ends on the first point.
    MirrorOutline(outline, normals, 1, false);
}
