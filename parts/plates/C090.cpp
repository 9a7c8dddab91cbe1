/*
 * Describes a short curved strip without default bends of its own. Holes and outline both read the
 * record from Shape(), so they follow the same arc.
 */
#include "parts/plates/CurvedStripCatalogue.h"

#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C090, CBendablePart, kVersionableSchema)

namespace
{

const SCurvedStrip& Shape()
{
    // The radius, about 2.551, makes a step of 11.25 degrees a chord of 0.5. Five holes reach from
    // -22.5 to 22.5 degrees: -22.5 + 4 * 11.25 = 22.5.
    static const SCurvedStrip shape = {0.25 / std::sin(Radians(5.625)),
                                       Radians(-22.5),
                                       Radians(11.25),
                                       Radians(22.5),
                                       Radians(22.5),
                                       0,
                                       true};
    return shape;
}

} // namespace

C090::C090(CModel* model) : CBendablePart(model)
{
    SetUpBentPlate(*this, model, 5, false);
}

int C090::GetCatalogueIndex()
{
    return 378;
}

double C090::GetLength()
{
    return 2.5;
}

double C090::GetThickness()
{
    return 0.028;
}

double C090::GetWeight()
{
    return 4.0;
}

void C090::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, Shape());
}

void C090::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, Shape(), outline, normals);
}
