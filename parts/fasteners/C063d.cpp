/*
 * Supplies a collar of two stacked bosses set a quarter turn apart, with eight holes: two bore
 * ends and three at each cross level.
 */
#include "parts/fasteners/Collars.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C063d, CRodPart, kVersionableSchema)

C063d::C063d(CModel* model) : CRodPart(model)
{
    Init(model, 8);
}

int C063d::GetCatalogueIndex()
{
    return 305;
}

double C063d::GetWeight()
{
    return 4.266666666666667;
}

double C063d::GetBoundingRadius()
{
    return 0.75;
}

void C063d::PlaceHoles()
{
    if (m_holes.size() < 8)
        return;
    // Two bosses of 0.28125 make the 0.5625 bore; the upper cross level is at 0.28125 + 0.125 =
    // 0.40625.
    PlaceBoreEnds(*this, 0.5625, 0, 0);
    PlaceCrossLevel(*this, 2, 0, 0.40625);
    PlaceCrossLevel(*this, 5, 1, 0.15625);
}

int C063d::AddGrubScrew(CModel* model)
{
    static const int kTapped[] = {2, 5};
    return AddGrubScrewsInto(*this, model, kTapped);
}

int C063d::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    glRotated(90, 0, 0, 1);
    DrawBoss(state, 0.1875, 0.28125, 0.15625, 1, 0, 2, 0.0815, 0);
    glRotated(90, 0, 0, 1);
    glTranslated(0, 0, 0.28125);
    DrawBoss(state, 0.1875, 0.28125, 0.125, 0, 1, 2, 0.0815, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
