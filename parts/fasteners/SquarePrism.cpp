/*
 * Builds the prism from GLU disks and a cylinder of four slices, with the half-diagonal as radius,
 * and leaves smooth shading set.
 */
#include "parts/fasteners/SquarePrism.h"

#include "framework/Part.h"

#include <GL/gl.h>
#include <GL/glu.h>

void DrawSquarePrism(GLUquadric* quadric, double halfDiagonal, double height)
{
    // A GLU disk faces +z by default; GLU_INSIDE turns this one to -z.
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluDisk(quadric, 0, halfDiagonal, 4, 1);
    CPart::EndPrimitiveRun();
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricNormals(quadric, GLU_FLAT);
    glShadeModel(GL_FLAT);
    gluCylinder(quadric, halfDiagonal, halfDiagonal, height, 4, 1);
    CPart::EndPrimitiveRun();
    glTranslatef(0, 0, float(height));
    gluQuadricNormals(quadric, GLU_SMOOTH);
    glShadeModel(GL_SMOOTH);
    gluDisk(quadric, 0, halfDiagonal, 4, 1);
    CPart::EndPrimitiveRun();
}
