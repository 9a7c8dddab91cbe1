#include "parts/fasteners/Collars.h"

#include "framework/Hole.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C063b, CRodPart, kVersionableSchema)

C063b::C063b(CModel* model) : CRodPart(model)
{
    Init(model, 8);
}

int C063b::GetCatalogueIndex()
{
    return 303;
}

double C063b::GetWeight()
{
    return 8.0;
}

double C063b::GetBoundingRadius()
{
    return 1.25;
}

void C063b::PlaceHoles()
{
    if (m_holes.size() < 8)
        return;
    // The bottom bore end only: the top is split by the slot.
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.000005), CTriplet(0, 0, 0), 0, 0.00001, 0, 0);
    m_holes[1]->InitVirtual(this, CTriplet(0, 0.1345, 0.15625), CTriplet(90, 0, 0), 1, 0.106, 0, 0);
    m_holes[2]->InitVirtual(this, CTriplet(0, -0.1345, 0.15625), CTriplet(-90, 0, 0), 1, 0.106, 0, 0);
    PlaceCrossLevel(*this, 3, 1, 0.375);
    // Through the two halves of the slotted top.
    m_holes[6]->InitVirtual(this, CTriplet(0, 0.10546875, 0.7890625), CTriplet(90, 0, 0), 1, 0.1640625, 0, 0);
    m_holes[7]->InitVirtual(this, CTriplet(0, -0.10546875, 0.7890625), CTriplet(-90, 0, 0), 1, 0.1640625, 0,
                            0);
}

int C063b::AddGrubScrew(CModel* model)
{
    static const int kTapped[] = {1, 3};
    return AddGrubScrewsInto(*this, model, kTapped);
}

int C063b::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    DrawBoss(state, 0.1875, 0.265625, 0.15625, 1, 0, 0, 0.0815, 0);
    glRotated(90, 0, 0, 1);
    glTranslated(0, 0, 0.265625);
    DrawBoss(state, 0.1875, 0.265625, 0.109375, 0, 0, 2, 0.0815, 0);
    glRotated(90, 0, 0, 1);
    glTranslated(0, 0, 0.265625);
    // The floor of the slot, under its closed top.
    glPushMatrix();
    glTranslated(0, 0, -0.07475);
    DrawDisk(state, 0, 0.1875, 0, 0, 20, 0, 0);
    glPopMatrix();
    DrawDisk(state, 0, 0.1875, 0, 1, 20, 0, 0);
    // The two halves, each a quarter spanning the half between the slot's faces.
    DrawHubQuarter(state, 0.1875, 0.4140625, 0.2578125, 7, 0.046875, 0.0815, 0);
    glRotated(180, 0, 0, 1);
    DrawHubQuarter(state, 0.1875, 0.4140625, 0.2578125, 7, 0.046875, 0.0815, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
