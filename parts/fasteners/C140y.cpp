/*
 * Draws a collar as a single boss and places five holes: one along the axis and four tapped ones
 * round it.
 */
#include "parts/fasteners/Collars.h"

#include "framework/Hole.h"

TV_IMPLEMENT_SERIAL(C140y, CRodPart, kVersionableSchema)

C140y::C140y(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C140y::GetCatalogueIndex()
{
    return 519;
}

double C140y::GetWeight()
{
    return 2.5;
}

double C140y::GetBoundingRadius()
{
    return 0.75;
}

void C140y::PlaceHoles()
{
    if (m_holes.size() < 5)
        return;
    // Centred at 0.125, half the boss's 0.25 height, so the hole runs from face to face.
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.125), CTriplet(0, 0, 0), 0, 0.25, 0, 0);
    // Four tapped holes round the level.
    for (int i = 0; i < 4; ++i)
        PlaceCrossPosition(*this, 1 + i, i, 0.125, true);
}

int C140y::DrawGeometry(CRenderState& state)
{
    DrawBoss(state, 0.1875, 0.25, 0.125, 1, 1, 1, 0.0815, 0);
    DrawHoles(state);
    return 1;
}
