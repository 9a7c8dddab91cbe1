/*
 * Builds a face plate without a boss, so its centre cut takes hole 0. The constructor must add the
 * 21 holes before placing them, or PlaceHoles returns early.
 */
#include "parts/fasteners/FacePlates.h"

#include "parts/fasteners/WheelParts.h"

TV_IMPLEMENT_SERIAL(C109a, CFacePlate, kVersionableSchema)

C109a::C109a(CModel* model) : CFacePlate(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(21);
    PlaceHoles();
}

int C109a::GetCatalogueIndex()
{
    return 441;
}

void C109a::PlaceHoles()
{
    if (m_holes.size() < 21)
        return;
    CutCentre(*this, 0, 0.15625, GetThickness());
    PlaceCrossHoles(1);
}

int C109a::DrawGeometry(CRenderState& state)
{
    return CPart::DrawGeometry(state);
}

// The centre cut is the only bore.
int C109a::InsertIntoFreeHole(CView* view, CPart* screw, int n)
{
    // The last argument is the centre cut's index, the same 0 that PlaceHoles gives CutCentre.
    return InsertThroughCentreBore(*this, view, screw, n, 0);
}
