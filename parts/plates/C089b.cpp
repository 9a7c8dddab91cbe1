/*
 * Describes a curved strip with a joggle near one end. Holes, outline and default bends share the
 * record from Shape(), which is filled on the first call and reused afterwards.
 */
#include "parts/plates/CurvedStripCatalogue.h"

#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C089b, CBendablePart, kVersionableSchema)

namespace
{

const SCurvedStrip& Shape()
{
    // Eight holes make seven steps of 45 / 7 degrees from -22.5 to 22.5. The radius, about 4.459,
    // makes each step a chord of 0.5.
    static const SCurvedStrip shape = {0.25 / std::sin(Radians(22.5 / 7)),
                                       Radians(-22.5),
                                       Radians(45.0 / 7),
                                       Radians(22.5),
                                       Radians(22.5),
                                       0,
                                       true};
    return shape;
}

} // namespace

C089b::C089b(CModel* model) : CBendablePart(model)
{
    SetUpBentPlate(*this, model, 8, false);
}

int C089b::GetCatalogueIndex()
{
    return 377;
}

double C089b::GetLength()
{
    return 4.0;
}

double C089b::GetThickness()
{
    return 0.028;
}

double C089b::GetWeight()
{
    return 7.2727272727272725;
}

void C089b::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, Shape());
}

void C089b::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, Shape(), outline, normals);
}

void C089b::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // In degrees, -135 / 7 is about -19.29, midway between the first hole at -22.5 and the second
    // at about -16.07.
    InsertJoggleBends(m_bends.get(), Shape().radius, 0.3345992128846207, 0.3385992128846207, -135.0 / 7);
}
