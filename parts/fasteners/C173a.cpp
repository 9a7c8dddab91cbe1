/*
 * Draws a slightly tapered, capped shank along +z and a bossed head along -z, with one tapped hole
 * at the head's far end. The shank follows GetLength, while the head has a fixed depth of 0.375.
 */
#include "parts/fasteners/ScrewParts.h"

#include "framework/Hole.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_SERIAL(C173a, CScrewPart, kVersionableSchema)

C173a::C173a(CModel* model) : CScrewPart(model)
{
    if (!model)
        return;
    m_headAngle = 0.0f;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C173a::GetCatalogueIndex()
{
    return 606;
}

void C173a::PlaceHoles()
{
    // The tapped bore, as a hole of no depth at its far end.
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, -0.374995), CTriplet(0, 0, 0), 1, 0.00001, 0, 0);
}

int C173a::DrawGeometry(CRenderState& state)
{
    const double length = GetLength();
    glPushMatrix();
    // If no material applies or GLU cannot allocate a quadric, only the shank's side is left out.
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            gluCylinder(quadric, 0.08, 0.078125, length, 20, 1);
            EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    DrawDisk(state, 0, 0.078125, 1, 0, 20, 0, 0);
    glPushMatrix();
    glTranslated(0, 0, length);
    DrawDisk(state, 0, 0.078125, 1, 1, 20, 0, 0);
    glPopMatrix();
    // From here local +z points along the part's -z, so the head grows away from the shank.
    glRotated(180, 1, 0, 0);
    DrawBoss(state, 0.1875, 0.375, 0, 0, 1, 19, 0.0815, 0);
    DrawDisk(state, 0, 0.1875, 1, 0, 32, 0, 0);
    // This disc is the floor of the bore, 0.03125 into the head.
    glTranslated(0, 0, 0.03125);
    DrawDisk(state, 0, 0.0625, 1, 1, 32, 0, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
