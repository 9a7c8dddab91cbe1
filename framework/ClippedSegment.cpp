// A part folded along straight lines is drawn one segment at a time: the
// whole part clipped between the bisecting planes of the fold before and the
// fold after, everything after a fold turned about its line.

#include "framework/Part.h"

#include "framework/Geometry.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

namespace
{

// glClipPlane copies the equation at once, so one buffer serves every part.
double g_clipPlane[4];

} // namespace

void CPart::DrawClippedSegment(double x, double y, double direction, double angle, CRenderState& state,
                               double tilt)
{
    const bool last = std::fabs(x) == DBL_MAX || std::fabs(y) == DBL_MAX;
    if (!last)
    {
        glPushMatrix();
        if (tilt != 0)
            glRotated(tilt, 1, 0, 0);
        MakeClipPlane(x, y, direction, angle * 0.5, g_clipPlane, -1);
        glClipPlane(GL_CLIP_PLANE1, g_clipPlane);
        glEnable(GL_CLIP_PLANE1);
        glPopMatrix();
    }
    NameForPicking();
    if (!(state.m_viewFlags & CRenderState::kClipOnly))
        DrawGeometry(state);
    if (!last)
    {
        if (tilt != 0)
            glRotated(tilt, 1, 0, 0);
        const double radians = direction * 3.14159265358979323846 / 180.0;
        glTranslated(x, y, 0);
        glRotated(angle, std::sin(radians), -std::cos(radians), 0);
        glTranslated(-x, -y, 0);
    }
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    if (!last)
    {
        MakeClipPlane(x, y, direction, angle * -0.5, g_clipPlane, +1);
        glClipPlane(GL_CLIP_PLANE0, g_clipPlane);
        glEnable(GL_CLIP_PLANE0);
    }
}
