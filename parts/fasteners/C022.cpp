/*
 * Describes a pressed pulley with a boss and a centre bore and no ring of round holes.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C022, CPressedPulley, kVersionableSchema)

C022::C022(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

int C022::GetCatalogueIndex()
{
    return 90;
}

double C022::GetDiameter()
{
    return 1.0;
}

double C022::GetThickness()
{
    return 0.0164;
}

double C022::GetWeight()
{
    return 8.857142857142858;
}

const SPressedPulley& C022::GetShape()
{
    static constexpr SPressedPulley kShape{0.40625, 0.5, 0.078125, 24, 0.1875, 0.375, 0.3125};
    return kShape;
}

void C022::PlaceHoles()
{
    // The guard covers a part built without a model, whose hole list the constructor leaves
    // unfilled. The centre cut is at index 1.
    if (m_holes.size() < 4)
        return;
    PlaceBoss();
    CutCentre(1, 0.1875);
}
