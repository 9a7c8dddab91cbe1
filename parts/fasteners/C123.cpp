/*
 * Draws a three-step pulley with a boss on top and places three boss holes.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C123, CTurnedPulley, kVersionableSchema)

C123::C123(CModel* model) : CTurnedPulley(model)
{
    Init(model, 3);
}

int C123::GetCatalogueIndex()
{
    return 482;
}

double C123::GetDiameter()
{
    return 1.25;
}

double C123::GetThickness()
{
    // Goes straight to CPart's thickness, past anything CTurnedPulley would give.
    return CPart::GetThickness();
}

double C123::GetWeight()
{
    return 20.0;
}

void C123::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.4375f);
}

void C123::PlaceHoles()
{
    if (m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), 0.8125, 0.1875, 0.125, 0, 0, 0.0815, 0);
}

int C123::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // The widest step's radius, 0.625, is half of GetDiameter.
    DrawSteps(state, {{0.375, 0.28125}, {0.5, 0.40625}, {0.625, 0.53125}});
    // The boss rises 0.25 from here to 0.8125, the level PlaceHoles uses.
    glTranslated(0, 0, 0.5625);
    DrawBoss(state, 0.1875, 0.25, 0.125, 1, 1, 0, 0.0815, 0.0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
