/*
 * Builds a face plate with 24 holes: the boss first, then the centre cut at index 1, then the
 * cross holes.
 */
#include "parts/fasteners/FacePlates.h"

#include "parts/fasteners/WheelParts.h"

TV_IMPLEMENT_SERIAL(C109, CFacePlate, kVersionableSchema)

C109::C109(CModel* model) : CFacePlate(model)
{
    Init(model, 24);
}

int C109::GetCatalogueIndex()
{
    return 439;
}

void C109::PlaceHoles()
{
    if (m_holes.size() < 24)
        return;
    PlaceBoss();
    CutCentre(*this, 1, 0.1875, GetThickness());
    PlaceCrossHoles(2);
}
