/*
 * Describes a pressed pulley without a boss, whose nine holes are a centre bore at index 0 and a
 * ring of eight around it.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C021a, CPressedPulley, kVersionableSchema)

C021a::C021a(CModel* model) : CPressedPulley(model)
{
    Init(model, 9);
}

int C021a::GetCatalogueIndex()
{
    return 88;
}

double C021a::GetDiameter()
{
    return 1.5;
}

double C021a::GetThickness()
{
    return 0.02;
}

double C021a::GetWeight()
{
    return 13.333333333333334;
}

const SPressedPulley& C021a::GetShape()
{
    static constexpr SPressedPulley kShape{0.65625, 0.75, 0.0625, 36, 0, 0, 0};
    return kShape;
}

void C021a::PlaceHoles()
{
    if (m_holes.size() < 9)
        return;
    CutCentre(0, 0.15);
    for (int i = 0; i < 8; ++i)
    {
        // The ring fills indices 1 to 8, starting on +x. For i = 1 the angle is 45 degrees, so
        // hole 2 lies at about (0.354, 0.354).
        const double a = i * 45.0 * M_PI / 180;
        CutHole(1 + i, 0.5 * std::cos(a), 0.5 * std::sin(a));
    }
}

// The centre cut is the only bore.
int C021a::InsertIntoFreeHole(CView* view, CPart* screw, int n)
{
    return InsertThroughCentreBore(*this, view, screw, n, 0);
}
