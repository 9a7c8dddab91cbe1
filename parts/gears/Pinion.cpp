/*
 * Places and draws a spur gear with a boss on its front face; SetUp must add the holes before
 * PlaceHoles, which does nothing with fewer than four.
 */
#include "parts/gears/Pinion.h"

#include "framework/Hole.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CPinion, CGear)

void CPinion::PlaceCentreHole(CPart& part, double radius)
{
    // Hole 1 is taken unchecked, so the part needs at least two holes.
    part.GetHoles()[1]->BuildContour(&part, CTriplet(0, 0, 0), CTriplet(0, 0, 0), part.GetThickness(), 0, 0,
                                     0, radius, 0, 0, 0);
}

void CPinion::SetUp(CModel* model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

void CPinion::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    const double t = GetThickness();
    PlaceCentreHole(*this, kBoreRadius);
    PlaceBossHoles(CTriplet(0, 0, -t / 2), t + kBossLength, kBossRadius, 0.125, 0, 0, kBoreRadius, 0);
}

int CPinion::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    DrawToothedDisc(state);
    glTranslated(0, 0, GetThickness() / 2);
    DrawBoss(state, kBossRadius, kBossLength, 0.125, 1, 1, 0, kBoreRadius, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

double CPinion::GetWeight()
{
    // For 0.25 thick and tip radius 0.4 this gives about 10.55.
    return GetThickness() * 80.46817849305049 * GetTipRadius() + 2.5;
}
