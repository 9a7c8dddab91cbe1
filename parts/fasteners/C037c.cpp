/*
 * Builds a hexagonal nut with one hole by giving the base class a six-cornered outline.
 */
#include "parts/fasteners/C037c.h"

#include "framework/Geometry.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C037c, CNut, kVersionableSchema)

namespace
{

constexpr double kDegree = std::numbers::pi / 180;

} // namespace

C037c::C037c(CModel* model) : CNut(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C037c::GetCatalogueIndex()
{
    return 241;
}

double C037c::GetWeight()
{
    return 0.43086816720257237;
}

void C037c::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // Turns the distance to a flat, 0.125, into the distance to a corner, about 0.1443.
    const double corner = 0.125 / std::cos(30 * kDegree);
    for (int b = 30; b < 360; b += 60)
    {
        const double a = b * kDegree;
        // The normal of the side that starts at this corner.
        const double n = (b + 30) * kDegree;
        AddOutlinePoint(corner * std::cos(a), corner * std::sin(a), t, std::cos(n), std::sin(n), 0, outline,
                        normals);
    }
    CloseOutline(outline, normals);
}
