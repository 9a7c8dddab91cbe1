/*
 * Builds a face plate with a boss, a centre cut and radial holes, 34 in all.
 */
#include "parts/fasteners/FacePlates.h"

#include "parts/fasteners/WheelParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C109b, CFacePlate, kVersionableSchema)

C109b::C109b(CModel* model) : CFacePlate(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(34);
    PlaceHoles();
}

int C109b::GetCatalogueIndex()
{
    return 444;
}

void C109b::PlaceHoles()
{
    if (m_holes.size() < 34)
        return;
    PlaceBoss();
    CutCentre(*this, 1, 0.1875, GetThickness());
    // The angles are 30 and 60 degrees; six steps of 60 make a full turn.
    PlaceRadialHoles(2, M_PI / 6, M_PI / 3);
}
