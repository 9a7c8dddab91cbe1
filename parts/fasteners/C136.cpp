/*
 * Draws a screw whose head is a cross-bored boss, domed at both ends, on a collar and neck, and
 * places the three holes across that boss. The thread is drawn first; a half turn about x then
 * points the head's z the other way. Holes are placed without that turn, which is why their level
 * is negative.
 */
#include "parts/fasteners/ScrewParts.h"

#include "framework/Hole.h"
#include "parts/fasteners/Bolt.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C136, CScrewPart, kVersionableSchema)

namespace
{

// The boss's middle: it starts at 0.15625 and half its length is 0.0815, together 0.23775, negated
// for the half turn in DrawGeometry.
constexpr double kHoleLevel = -0.23775000000000002;
constexpr double kBossRadius = 0.1875;
constexpr double kBossLength = 0.163;
constexpr double kDomeRadius = 0.225;
// The dome's centre beyond the boss's end, where its sphere meets the rim.
constexpr double kDomeRiseSquared = 0.015468750000000003;
constexpr double kDegree = 0.017453292519943295;

} // namespace

C136::C136(CModel* model) : CScrewPart(model)
{
    if (!model)
        return;
    m_headAngle = 0.0f;
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

int C136::GetCatalogueIndex()
{
    return 510;
}

void C136::PlaceHoles()
{
    if (m_holes.size() < 3)
        return;
    // The cross bore between two tapped holes, all across the boss.
    for (int b = 1; b <= 3; ++b)
    {
        const double s = b == 2 ? -1 : 1;
        const CTriplet orientation(s * (b - 1) * -90, b * -90, 0);
        const CTriplet position = b == 2 ? CTriplet(0, 0, kHoleLevel)
                                         : CTriplet(0.1345 * std::sin(b * 90 * kDegree),
                                                    0.1345 * std::cos(b * 90 * kDegree), kHoleLevel);
        // Odd b gives a tapped hole: b = 1 sits at x = 0.1345 and b = 3 at -0.1345. A length of
        // 0.106 about 0.1345 runs from the bore's radius 0.0815 to the boss's 0.1875. For b = 2
        // the bore spans the full 0.375 diameter.
        m_holes[size_t(b - 1)]->InitVirtual(this, position, orientation, b & 1, b == 2 ? 0.375 : 0.106, 0, 0);
    }
}

int C136::DrawGeometry(CRenderState& state)
{
    static const double kKeepBelow[4] = {0, 0, -1, 0};
    const double collar = 0.15625, collarHeight = 0.046875, neck = 0.09375;
    glPushMatrix();
    DrawThread(state, CBolt::kThreadCore, CBolt::kThreadCrest, GetLength(), 10, CBolt::kThreadSegments, 1, 1,
               0, 0);
    glRotated(180, 1, 0, 0);
    // The collar and the neck.
    DrawDisk(state, 0, collar, 1, 0, 32, 0, 0);
    DrawCylinder(state, 0, collar, collar, collarHeight, 0, 0, 32, 0);
    glPushMatrix();
    glTranslated(0, 0, collarHeight);
    DrawDisk(state, 0, collar, 1, 1, 32, 0, 0);
    glPopMatrix();
    // Ends at 0.078125, just inside the lower dome, so no gap shows.
    DrawCylinder(state, collarHeight, neck, neck, 0.03125, 3, 0, 32, 0);
    // The boss, domed at both ends.
    glTranslated(0, 0, collar);
    glRotated(90, 0, 0, 1);
    DrawBoss(state, kBossRadius, kBossLength, 0.0815, 0, 0, 2, 0.0815, 0);
    if (ApplyMainMaterial(state))
        for (int end = 0; end < 2; ++end)
        {
            glPushMatrix();
            if (end)
            {
                glTranslated(0, 0, kBossLength);
                // Turns the far end round so that outward is again -z and one clip plane serves
                // both ends.
                glRotated(180, 0, 1, 0);
            }
            DrawDisk(state, 0, kBossRadius, 0, 0, 32, 0, 0);
            // OpenGL fixes the plane with the matrix current now, so it must be set before the
            // shift to the sphere's centre. It keeps z <= 0, the cap outside the boss.
            glClipPlane(GL_CLIP_PLANE5, kKeepBelow);
            glEnable(GL_CLIP_PLANE5);
            glTranslated(0, 0, std::sqrt(kDomeRiseSquared));
            DrawSphere(kDomeRadius, 32, 32);
            glDisable(GL_CLIP_PLANE5);
            glPopMatrix();
        }
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
