/*
 * Sets up a flat pawl with two holes, one at the origin and one near x = -0.3125.
 */
#include "parts/gears/DogClutch.h"

#include "framework/Hole.h"

TV_IMPLEMENT_SERIAL(C147c, CPawl, kVersionableSchema)

C147c::C147c(CModel* model) : CPawl(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(2);
    PlaceHoles();
}

int C147c::GetCatalogueIndex()
{
    return 547;
}

void C147c::PlaceHoles()
{
    // Nothing is placed until AddHoles(2) has filled the list that is indexed below.
    if (m_holes.size() < 2)
        return;
    const double t = GetThickness();
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    m_holes[1]->BuildContour(this, CTriplet(-0.3125, 0.03125, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
}
