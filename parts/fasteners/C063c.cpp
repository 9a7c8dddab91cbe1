/*
 * Supplies a collar of three stacked sections with eight holes: two bore ends and three at each of
 * two cross levels. The top section has no cross holes.
 */
#include "parts/fasteners/Collars.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C063c, CRodPart, kVersionableSchema)

C063c::C063c(CModel* model) : CRodPart(model)
{
    Init(model, 8);
}

int C063c::GetCatalogueIndex()
{
    return 304;
}

double C063c::GetWeight()
{
    return 8.0;
}

double C063c::GetBoundingRadius()
{
    return 1.0;
}

void C063c::PlaceHoles()
{
    if (m_holes.size() < 8)
        return;
    // The drawn heights 0.28125 + 0.21875 + 0.3125 add up to this 0.8125. The middle level is at
    // 0.28125 + 0.125 = 0.40625.
    PlaceBoreEnds(*this, 0.8125, 0, 1);
    PlaceCrossLevel(*this, 2, 1, 0.40625);
    PlaceCrossLevel(*this, 5, 0, 0.15625);
}

int C063c::AddGrubScrew(CModel* model)
{
    // The first hole of each cross level.
    static const int kTapped[] = {2, 5};
    return AddGrubScrewsInto(*this, model, kTapped);
}

int C063c::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    DrawBoss(state, 0.1875, 0.28125, 0.15625, 1, 0, 2, 0.0815, 0);
    glRotated(90, 0, 0, 1);
    glTranslated(0, 0, 0.28125);
    DrawBoss(state, 0.1875, 0.21875, 0.125, 0, 0, 2, 0.0815, 0);
    glRotated(-90, 0, 0, 1);
    glTranslated(0, 0, 0.21875);
    // The top third is tapped along its axis.
    DrawBoss(state, 0.1875, 0.3125, 0.0, 0, 1, 19, 0.0815, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
