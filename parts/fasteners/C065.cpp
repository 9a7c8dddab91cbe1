/*
 * Draws a short rod whose start carries a flat toothed blade reaching towards negative z. The
 * straight rod is drawn first, then two passes half a turn apart draw the blade's faces, each with
 * a filled surface and an outline where the state calls for them.
 */
#include "parts/fasteners/Rod.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C065, CRod, kVersionableSchema)

namespace
{

constexpr double kThirtyDegrees = 0.5235987755982988;

} // namespace

C065::C065(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C065::GetCatalogueIndex()
{
    return 308;
}

double C065::GetLength()
{
    return 0.5;
}

double C065::GetWeight()
{
    return 1.0;
}

int C065::DrawGeometry(CRenderState& state)
{
    const double r = GetThickness() * 0.5;
    // The blade meets the rod's end along a chord from (-a, b) to (a, b), 30 degrees up the circle
    // on each side, so b is half the radius.
    const double a = r * std::cos(kThirtyDegrees);
    const double b = r * std::sin(kThirtyDegrees);

    // Only the far end is rounded: the blade takes the start.
    DrawStraightRod(state, 2, 12);

    GLUquadric* quadric = gluNewQuadric();
    // Without a quadric the rod stays drawn and the blade is left out.
    if (!quadric)
        return 1;
    // Turns the disk's facing towards negative z, outwards from the rod's start.
    gluQuadricOrientation(quadric, GLU_INSIDE);
    // Three teeth pointing to z = -0.4375 between four notches at -0.375,
    // then the chord at the rod's end.
    const double edge[8][3] = {
        {0.1875, 0, -0.375},  {0.125, 0, -0.4375},  {0.0625, 0, -0.375},  {0, 0, -0.4375},
        {-0.0625, 0, -0.375}, {-0.125, 0, -0.4375}, {-0.1875, 0, -0.375}, {-a, b, 0},
    };
    // The second pass, turned half about z, draws the blade's other face.
    glPushMatrix();
    for (int face = 0; face < 2; ++face)
    {
        if (ApplyMainMaterial(state))
        {
            gluQuadricDrawStyle(quadric, GLU_FILL);
            gluDisk(quadric, 0, r, 12, 1);
            EndPrimitiveRun();
            // The fan spreads from one end of the chord, through the rod's side and along the
            // teeth, to the chord's other end.
            glBegin(GL_TRIANGLE_FAN);
            glNormal3d(0, 1, 0);
            glVertex3d(a, b, 0);
            glNormal3d(1, 0, 0);
            glVertex3d(r, 0, 0);
            glNormal3d(0, 1, 0);
            for (const auto& point : edge)
                glVertex3dv(point);
            glEnd();
            EndPrimitiveRun();
            // Fills the sloping corner at -r that the fan leaves open, mirroring the fan's first
            // triangle.
            glBegin(GL_TRIANGLES);
            glNormal3d(-1, 0, 0);
            glVertex3d(-r, 0, 0);
            glNormal3d(0, 1, 0);
            glVertex3d(-a, b, 0);
            glVertex3d(-0.1875, 0, -0.375);
            glEnd();
            EndPrimitiveRun();
        }
        if (ApplyOutlineStyle(state))
        {
            gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
            gluDisk(quadric, 0, r, 12, 1);
            EndPrimitiveRun();
            glBegin(GL_LINE_STRIP);
            for (const auto& point : edge)
                glVertex3dv(point);
            glEnd();
            EndPrimitiveRun();
            // Adds the chord and the sloping edge at +x; the strip before already ended with the
            // edge at -x.
            glBegin(GL_LINE_STRIP);
            glVertex3d(-a, b, 0);
            glVertex3d(a, b, 0);
            glVertex3d(0.1875, 0, -0.375);
            glEnd();
            EndPrimitiveRun();
        }
        glRotated(180, 0, 0, 1);
    }
    glPopMatrix();
    gluDeleteQuadric(quadric);
    return 1;
}
