/*
 * Draws a square rod as a prism, once in the main material and once as an outline, with a new
 * quadric for each.
 */
#include "parts/fasteners/ChargeRod.h"

#include "parts/fasteners/SquarePrism.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_DYNAMIC(CChargeRod, CScrew)

void CChargeRod::OnUpdateAddNut(CCmdUI* ui)
{
    CPart::OnUpdateAddNut(ui);
}

int CChargeRod::DrawGeometry(CRenderState& state)
{
    // Side over the square root of two is the distance from axis to corner: a side of 0.25 gives
    // about 0.177.
    const double h = GetSectionWidth() / 1.4142135623730951;
    const double length = GetLength();
    glPushMatrix();
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            glPushMatrix();
            DrawSquarePrism(quadric, h, length);
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    if (ApplyOutlineStyle(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            // The silhouette style leaves out edges between coplanar faces.
            gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
            glPushMatrix();
            DrawSquarePrism(quadric, h, length);
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    glPopMatrix();
    return 1;
}
