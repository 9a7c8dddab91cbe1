/*
 * Draws a fitting made of a plain boss, a thin neck and a cross-bored head with domed ends, and
 * places its six holes. The pieces stack along z: boss to 0.25, neck to 0.375, head from 0.4185 to
 * 0.5815. The cross holes sit at 0.5, the head's middle, so the two methods must keep the same
 * levels.
 */
#include "parts/fasteners/Collars.h"

#include <GL/glu.h>

#include <cmath>

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C136a, CRodPart, kVersionableSchema)

C136a::C136a(CModel* model) : CRodPart(model)
{
    Init(model, 6);
}

int C136a::GetCatalogueIndex()
{
    return 511;
}

double C136a::GetWeight()
{
    return 6.0;
}

double C136a::GetBoundingRadius()
{
    return 1.0;
}

void C136a::PlaceHoles()
{
    if (m_holes.size() < 6)
        return;
    // A first-kind level of the head made from -y: tapped, bore, tapped.
    PlaceCrossLevel(*this, 1, 2, 0.5);
    PlaceBossHoles(CTriplet(0, 0, 0), 0.25, 0.1875, 0.125, 0, 0, 0.0815, 0);
}

int C136a::AddGrubScrew(CModel* model)
{
    static const int kTapped[] = {3, 4};
    return AddGrubScrewsInto(*this, model, kTapped);
}

int C136a::DrawGeometry(CRenderState& state)
{
    static const double kKeepBeyond[4] = {0, 0, -1, 0};
    glPushMatrix();
    DrawBoss(state, 0.1875, 0.25, 0.125, 1, 0, 0, 0.0815, 0);
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            glPushMatrix();
            glTranslated(0, 0, 0.25);
            gluDisk(quadric, 0, 0.1875, 32, 1);
            EndPrimitiveRun();
            // The end face is drawn again with reversed normals so that it is lit from both sides.
            // The orientation must go back to outside before the neck is drawn.
            gluQuadricOrientation(quadric, GLU_INSIDE);
            gluDisk(quadric, 0, 0.1875, 32, 1);
            EndPrimitiveRun();
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
            gluCylinder(quadric, 0.09375, 0.09375, 0.125, 32, 1);
            EndPrimitiveRun();
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    if (ApplyOutlineStyle(state))
    {
        DrawCircle(0.1875, 32);
        for (const double z : {0.25, 0.375})
        {
            glPushMatrix();
            glTranslated(0, 0, z);
            DrawCircle(0.09375, 32);
            glPopMatrix();
        }
    }
    // The cross-bored head, capped by two parts of a sphere.
    glTranslated(0, 0, 0.4185);
    DrawBoss(state, 0.1875, 0.163, 0.0815, 0, 0, 2, 0.0815, 0);
    // Drops the head's shift, so the caps below use levels measured from the part's origin.
    glPopMatrix();
    if (ApplyMainMaterial(state))
        for (int end = 0; end < 2; ++end)
        {
            glPushMatrix();
            glTranslated(0, 0, end ? 0.5815 : 0.4185);
            if (end)
                glRotated(180, 0, 1, 0);
            DrawDisk(state, 0, 0.1875, 0, 0, 32, 0, 0);
            glClipPlane(GL_CLIP_PLANE5, kKeepBeyond);
            glEnable(GL_CLIP_PLANE5);
            // 0.21² - 0.1875² is 0.00894, root about 0.0946: at that distance the sphere cuts the
            // end face exactly at its rim. The clip plane, set before this shift, keeps only the
            // cap outside.
            glTranslated(0, 0, std::sqrt(0.008943749999999993));
            DrawSphere(0.21, 32, 32);
            glPopMatrix();
            glDisable(GL_CLIP_PLANE5);
        }
    DrawHoles(state);
    return 1;
}
