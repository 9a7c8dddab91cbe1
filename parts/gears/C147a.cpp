/*
 * Sets up a pawl with a boss, placing two face holes itself and leaving the boss holes to
 * PlaceLeverBossHoles.
 */
#include "parts/gears/DogClutch.h"

#include "framework/Hole.h"

TV_IMPLEMENT_SERIAL(C147a, CPawl, kVersionableSchema)

C147a::C147a(CModel* model) : CPawl(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C147a::GetCatalogueIndex()
{
    return 543;
}

// Pivoted through its boss: the face holes are cut but not offered.
void C147a::PlaceHoles()
{
    // The fixed indices below need all five holes, so AddHoles(5) has to run before this method.
    if (m_holes.size() < 5)
        return;
    const double t = GetThickness();
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0.086, 0, 0, 0);
    m_holes[1]->BuildContour(this, CTriplet(-0.3125, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0.0625, 0, 0, 0);
    PlaceLeverBossHoles(*this, 1);
}

int C147a::DrawGeometry(CRenderState& state)
{
    return DrawWithBoss(*this, state);
}
