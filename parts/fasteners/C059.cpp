/*
 * Supplies a collar drawn as one boss with three holes. PlaceHoles and DrawGeometry pass the same
 * dimensions, though in a different order, so a change to one must be made in the other.
 */
#include "parts/fasteners/Collars.h"

TV_IMPLEMENT_SERIAL(C059, CRodPart, kVersionableSchema)

C059::C059(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

int C059::GetCatalogueIndex()
{
    return 292;
}

double C059::GetWeight()
{
    return 2.5;
}

double C059::GetBoundingRadius()
{
    return 0.75;
}

void C059::PlaceHoles()
{
    if (m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), 0.25, 0.1875, 0.125, 0, 0, 0.0815, 0);
}

int C059::DrawGeometry(CRenderState& state)
{
    DrawBoss(state, 0.1875, 0.25, 0.125, 1, 1, 0, 0.0815, 0);
    DrawHoles(state);
    return 1;
}
