/*
 * Draws a rod with conical points and works out how much plain shaft lies between them. In the
 * `ends` mask bit 1 is the end at z = 0 and bit 2 the far one; a clear bit gives a flat end.
 */
#include "parts/fasteners/PivotRod.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_DYNAMIC(CPivotRod, CRod)

double CPivotRod::GetShaftLength()
{
    // For a length of 2, two points of 0.125 leave a shaft of 1.75, and one leaves 1.875.
    return GetLength() - GetEndCapHeight() - (IsCappedAtBothEnds() == 1 ? GetEndCapHeight() : 0);
}

int CPivotRod::DrawGeometry(CRenderState& state)
{
    return DrawStraightRod(state, IsCappedAtBothEnds() == 1 ? 3 : 1, 20);
}

int CPivotRod::DrawRodBody(CRenderState& state, int ends, int segments)
{
    const double r = GetThickness() * 0.5;
    const double shaft = GetShaftLength();
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            // Each end drawn outward from the shaft: a point, or a flat disk.
            auto end = [&](bool pointed)
            {
                if (pointed)
                {
                    gluCylinder(quadric, r, 0, GetEndCapHeight(), segments, 1);
                    EndPrimitiveRun();
                }
                else
                    DrawDisk(state, 0, r, 0, 1, segments, 0, 0);
            };
            glPushMatrix();
            // Turned about y so that the cone grows towards negative z, away from the shaft, which
            // starts at z = 0.
            glRotated(180, 0, 1, 0);
            end((ends & 1) != 0);
            glPopMatrix();
            glPushMatrix();
            glTranslated(0, 0, shaft);
            end((ends & 2) != 0);
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    // Still drawn when there was no material or quadric for the ends.
    return DrawShaftRings(state, segments);
}
