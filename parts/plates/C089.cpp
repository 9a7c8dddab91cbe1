/*
 * Describes a shallow curved strip by one shape record, which both the holes and the outline are
 * built from so that they stay on the same arc.
 */
#include "parts/plates/CurvedStripCatalogue.h"

#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C089, CBendablePart, kVersionableSchema)

namespace
{

const SCurvedStrip& Shape()
{
    // The radius makes a 3 degree step a chord of 0.5. Eleven holes run from -15 to 15 degrees:
    // -15 + 10 * 3 = 15.
    static const SCurvedStrip shape = {
        0.25 / std::sin(Radians(1.5)), Radians(-15), Radians(3), Radians(15), Radians(15), 0, false};
    return shape;
}

} // namespace

C089::C089(CModel* model) : CBendablePart(model)
{
    SetUpBentPlate(*this, model, 11, false);
}

int C089::GetCatalogueIndex()
{
    return 375;
}

double C089::GetLength()
{
    return 5.5;
}

double C089::GetThickness()
{
    return 0.036;
}

double C089::GetWeight()
{
    return 10.0;
}

void C089::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, Shape());
}

void C089::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, Shape(), outline, normals);
}
