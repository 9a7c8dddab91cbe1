/*
 * Describes a pressed pulley without a boss: a centre bore, four round holes and a set of windows.
 * With no boss to place, the centre bore takes index 0, and screw insertion relies on that same
 * index.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C020c, CPressedPulley, kVersionableSchema)

C020c::C020c(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(9);
    PlaceHoles();
}

int C020c::GetCatalogueIndex()
{
    return 85;
}

double C020c::GetDiameter()
{
    return 2.0;
}

double C020c::GetThickness()
{
    return 0.022;
}

double C020c::GetWeight()
{
    return 15.25;
}

const SPressedPulley& C020c::GetShape()
{
    // The last three values are zero in this pulley, which places no boss.
    static constexpr SPressedPulley kShape{0.890625, 1.0, 0.09375, 36, 0, 0, 0};
    return kShape;
}

void C020c::PlaceHoles()
{
    if (m_holes.size() < 9)
        return;
    CutCentre(0, 0.15625);
    CutHole(1, -0.5, 0);
    CutHole(2, 0.5, 0);
    CutHole(3, 0, -0.5);
    CutHole(4, 0, 0.5);
    CutSmallWindows(5);
}

// The centre cut is the only bore.
int C020c::InsertIntoFreeHole(CView* view, CPart* screw, int n)
{
    // The final 0 is the index PlaceHoles gives the centre cut.
    return InsertThroughCentreBore(*this, view, screw, n, 0);
}
