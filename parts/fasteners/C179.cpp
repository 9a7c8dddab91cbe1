/*
 * Draws a thread along +z and a socket along -z, with the socket's bore and tapped holes placed to
 * match.
 */
#include "parts/fasteners/ScrewParts.h"

#include "parts/fasteners/Bolt.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C179, CScrewPart, kVersionableSchema)

C179::C179(CModel* model) : CScrewPart(model)
{
    if (!model)
        return;
    m_headAngle = 0.0f;
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

int C179::GetCatalogueIndex()
{
    return 613;
}

void C179::PlaceHoles()
{
    if (m_holes.size() < 3)
        return;
    // The socket's bore and two tapped holes half-way through its wall.
    PlaceBossHoles(CTriplet(0, 0, 0), -0.375, 0.1875, -0.125, 0, 0, 0.0815, 0);
}

int C179::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    DrawThread(state, CBolt::kThreadCore, CBolt::kThreadCrest, GetLength(), 8, CBolt::kThreadSegments, 1, 1,
               0, 0);
    glRotated(180, 1, 0, 0);
    DrawBoss(state, 0.1875, 0.375, 0.25, 0, 1, 0, 0.0815, 0);
    DrawDisk(state, 0, 0.1875, 1, 0, 32, 0, 0);
    // The bore's floor, leaving a socket 0.25 deep.
    glTranslated(0, 0, 0.125);
    DrawDisk(state, 0, 0.0815, 1, 1, 32, 0, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
