/*
 * A small toothed disc with one threaded hole: the constructor makes the hole, and drawing puts a
 * thread into the family's disc.
 */
#include "parts/gears/GearWheelCatalogue.h"

#include "framework/Hole.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C542, CGear, kVersionableSchema)

C542::C542(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // PlaceHoles returns at once on an empty list, so the hole must be added first.
    AddHoles(1);
    PlaceHoles();
}

int C542::GetCatalogueIndex()
{
    return 910;
}

int C542::GetGearTeeth()
{
    return 50;
}

double C542::GetTipRadius()
{
    return 0.1875;
}

// A fine knurl.
double C542::GetRootRadius()
{
    return GetTipRadius() - 0.0078125;
}

double C542::GetThickness()
{
    return 0.125;
}

double C542::GetWeight()
{
    return 0.5;
}

// The threaded hole of a nut.
void C542::PlaceHoles()
{
    if (m_holes.empty())
        return;
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 1, 0, 1, 0, 0);
}

int C542::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    DrawToothedDisc(state);
    const double t = GetThickness();
    glPushMatrix();
    glTranslated(0, 0, -t / 2);
    glRotated(11.25, 0, 0, 1);
    // The 0.5 rounds to the nearest whole number instead of cutting down: t = 0.125 gives int(4.5)
    // = 4.
    DrawThread(state, 0.0625, 0.078125, t, int(t * 32 + 0.5), 16, 0, 0, 1, 0);
    glPopMatrix();
    return 1;
}
