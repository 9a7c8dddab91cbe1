/*
 * Draws a small turned pulley with a boss standing on its end face.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C023a, CTurnedPulley, kVersionableSchema)

C023a::C023a(CModel* model) : CTurnedPulley(model)
{
    Init(model, 3);
}

int C023a::GetCatalogueIndex()
{
    return 96;
}

double C023a::GetDiameter()
{
    return 0.5;
}

double C023a::GetThickness()
{
    return CPart::GetThickness();
}

double C023a::GetWeight()
{
    return 6.0;
}

void C023a::PlaceHoles()
{
    // 0.4375 is the step's 0.1875 plus the boss's 0.25.
    if (m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), 0.4375, 0.1875, 0.125, 0, 0, 0.0815, 0);
}

int C023a::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    DrawSteps(state, {{0.3125, 0.1875}});
    // The boss starts where the step ends; the shift is popped before DrawHoles, which needs the
    // part's own axes.
    glTranslated(0, 0, 0.1875);
    DrawBoss(state, 0.1875, 0.25, 0.125, 1, 1, 0, 0.0815, 0.0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
