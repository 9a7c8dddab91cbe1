#include "parts/plates/CircularPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C145, CBendablePart, kVersionableSchema)

namespace
{

// The radius of the ring's hole circle.
constexpr double kRadius = 3.5;

} // namespace

C145::C145(CModel* model) : CBendablePart(model)
{
    SetUpPlate(*this, model, 49);
}

int C145::GetCatalogueIndex()
{
    return 540;
}

double C145::GetLength()
{
    return 7.5;
}

double C145::GetThickness()
{
    return 0.028;
}

double C145::GetWeight()
{
    return 20.0;
}

double C145::GetRadius()
{
    return kRadius;
}

void C145::PlaceHoles()
{
    // e: holes half an inch apart on the ring. Per quarter four holes, a long
    // slot taking three joints, four holes; then short slots at the diagonals
    // and the inside of the ring.
    const double e = 2 * std::asin(1.0 / 14);
    size_t i = 0;
    auto at = [&](double phi, double slot, double angle)
    { PlaceHole(*this, i++, kRadius * std::cos(phi), kRadius * std::sin(phi), slot, angle); };
    for (double p : {0.0, 90.0, 180.0, 270.0})
    {
        const double q = Radians(p);
        for (double k : {-4.5, -3.5, -2.5, -1.5})
            at(q + k * e, 0, 0);
        const size_t slot = i;
        at(q, 3.5 * e, p - 90);
        CopyHole(*this, i++, slot);
        CopyHole(*this, i++, slot);
        for (double k : {1.5, 2.5, 3.5, 4.5})
            at(q + k * e, 0, 0);
    }
    for (double phi : {45.0, 135.0, 225.0, 315.0})
        at(Radians(phi), 0.09375, phi - 90);
    PlaceHole(*this, i, 0, 0, 0, 0, 3.25, 0);
}

void C145::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, 3.75, GetThickness(), 0, 2 * kPlatePi, outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void C145::MapSlotPosition(CTriplet& point, int toStraight)
{
    MapCurvedSlotPosition(point, toStraight, kRadius);
}
