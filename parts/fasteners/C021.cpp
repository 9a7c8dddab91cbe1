/*
 * Describes a pressed pulley with a boss, a centre bore and a ring of eight round holes.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C021, CPressedPulley, kVersionableSchema)

C021::C021(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C021::GetCatalogueIndex()
{
    return 86;
}

double C021::GetDiameter()
{
    return 1.5;
}

double C021::GetThickness()
{
    return 0.02;
}

double C021::GetWeight()
{
    return 14.0;
}

const SPressedPulley& C021::GetShape()
{
    static constexpr SPressedPulley kShape{0.65625, 0.75, 0.0625, 36, 0.1875, 0.34375, 0.28125};
    return kShape;
}

void C021::PlaceHoles()
{
    if (m_holes.size() < 12)
        return;
    PlaceBoss();
    CutCentre(1, 0.1875);
    for (int i = 0; i < 8; ++i)
    {
        // Eight steps of 45 degrees fill indices 2 to 9. For i = 2 the angle is 90 degrees, which
        // puts hole 4 at (0, 0.5).
        const double a = i * 45.0 * M_PI / 180;
        CutHole(2 + i, 0.5 * std::cos(a), 0.5 * std::sin(a));
    }
}
