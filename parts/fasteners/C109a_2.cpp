/*
 * Builds a face plate with a boss, a centre cut and radial holes, 29 in all.
 */
#include "parts/fasteners/FacePlates.h"

#include "parts/fasteners/WheelParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C109a_2, CFacePlate, kVersionableSchema)

C109a_2::C109a_2(CModel* model) : CFacePlate(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(29);
    PlaceHoles();
}

int C109a_2::GetCatalogueIndex()
{
    return 442;
}

void C109a_2::PlaceHoles()
{
    if (m_holes.size() < 29)
        return;
    PlaceBoss();
    CutCentre(*this, 1, 0.1875, GetThickness());
    // The angles are 36 and 72 degrees; five steps of 72 make a full turn.
    PlaceRadialHoles(2, M_PI / 5, 2 * M_PI / 5);
}
