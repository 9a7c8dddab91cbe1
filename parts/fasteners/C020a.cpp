/*
 * Describes a pressed pulley with a boss, a centre bore, four round holes and a set of windows,
 * laid out by fixed hole index.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C020a, CPressedPulley, kVersionableSchema)

C020a::C020a(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C020a::GetCatalogueIndex()
{
    return 81;
}

double C020a::GetDiameter()
{
    return 2.0;
}

double C020a::GetThickness()
{
    return 0.022;
}

double C020a::GetWeight()
{
    return 17.25;
}

const SPressedPulley& C020a::GetShape()
{
    // The second value, 1.0, is half of GetDiameter().
    static constexpr SPressedPulley kShape{0.890625, 1.0, 0.09375, 36, 0.1875, 0.34375, 0.28125};
    return kShape;
}

void C020a::PlaceHoles()
{
    if (m_holes.size() < 12)
        return;
    PlaceBoss();
    CutCentre(1, 0.1875);
    CutHole(2, -0.5, 0);
    CutHole(3, 0.5, 0);
    CutHole(4, 0, -0.5);
    CutHole(5, 0, 0.5);
    // Indices 2 to 5 hold the round holes, so the windows start at 6.
    CutSmallWindows(6);
}
