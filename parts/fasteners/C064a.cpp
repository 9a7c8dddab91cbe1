/*
 * Supplies a collar of two stacked sections with five holes: two bore ends and three at the lower
 * section's cross level.
 */
#include "parts/fasteners/Collars.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C064a, CRodPart, kVersionableSchema)

C064a::C064a(CModel* model) : CRodPart(model)
{
    Init(model, 5);
}

int C064a::GetCatalogueIndex()
{
    return 307;
}

double C064a::GetWeight()
{
    return 4.266666666666667;
}

double C064a::GetBoundingRadius()
{
    return 0.75;
}

void C064a::PlaceHoles()
{
    if (m_holes.size() < 5)
        return;
    // Two sections of 0.28125 make the 0.5625 bore. The cross level at 0.15625 falls in the lower
    // one, and its first hole takes the grub screw.
    PlaceBoreEnds(*this, 0.5625, 0, 1);
    PlaceCrossLevel(*this, 2, 1, 0.15625);
}

int C064a::AddGrubScrew(CModel* model)
{
    static const int kTapped[] = {2};
    return AddGrubScrewsInto(*this, model, kTapped);
}

int C064a::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    glRotated(90, 0, 0, 1);
    DrawBoss(state, 0.1875, 0.28125, 0.15625, 1, 0, 2, 0.0815, 0);
    glRotated(90, 0, 0, 1);
    glTranslated(0, 0, 0.28125);
    DrawBoss(state, 0.1875, 0.28125, 0.125, 0, 1, 19, 0.0815, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
