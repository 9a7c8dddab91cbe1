/*
 * Supplies a tall collar of three stacked bosses, the middle one turned a quarter, with eleven
 * holes: two bore ends and three at each cross level.
 */
#include "parts/fasteners/Collars.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C063, CRodPart, kVersionableSchema)

C063::C063(CModel* model) : CRodPart(model)
{
    Init(model, 11);
}

int C063::GetCatalogueIndex()
{
    return 302;
}

double C063::GetWeight()
{
    return 6.4;
}

double C063::GetBoundingRadius()
{
    return 1.0;
}

void C063::PlaceHoles()
{
    if (m_holes.size() < 11)
        return;
    PlaceBoreEnds(*this, 0.8125, 0, 0);
    // Each level matches the drawn stack: 0.28125 + 0.25 + 0.125 = 0.65625 for the top boss, and
    // the heights add up to the bore's 0.8125.
    PlaceCrossLevel(*this, 2, 0, 0.65625);
    PlaceCrossLevel(*this, 5, 1, 0.40625);
    PlaceCrossLevel(*this, 8, 0, 0.15625);
}

int C063::AddGrubScrew(CModel* model)
{
    // The first hole of each cross level.
    static const int kTapped[] = {2, 5, 8};
    return AddGrubScrewsInto(*this, model, kTapped);
}

int C063::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    DrawBoss(state, 0.1875, 0.28125, 0.15625, 1, 0, 2, 0.0815, 0);
    glRotated(90, 0, 0, 1);
    glTranslated(0, 0, 0.28125);
    DrawBoss(state, 0.1875, 0.25, 0.125, 0, 0, 2, 0.0815, 0);
    glRotated(-90, 0, 0, 1);
    glTranslated(0, 0, 0.25);
    DrawBoss(state, 0.1875, 0.28125, 0.125, 0, 1, 2, 0.0815, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
