/*
 * Draws a ring of twelve pitched blades around a hub with a boss. DrawGeometry runs the base
 * drawing once per blade with m_drawingBlades set, then once more with it cleared, and
 * BuildOutline reads that flag to choose between blade and hub contour. PlaceHoles and the boss
 * drawing start from the same z, so holes and boss line up.
 */
#include "parts/fasteners/FacePlates.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C157, CRodPart, kVersionableSchema)

namespace
{

constexpr double kHubTurn = -0.2617993877991494; // -15 degrees: the hub's corners meet the blades'

} // namespace

C157::C157(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // The holes must exist before PlaceHoles, which returns early with fewer than four.
    AddHoles(4);
    PlaceHoles();
}

int C157::GetCatalogueIndex()
{
    return 561;
}

void C157::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    const double t = GetThickness();
    PlaceBossHoles(CTriplet(0, 0, -t / 2 - 0.03125), t + 0.3125, 0.1875, 0.125, 15, 0, 0.0815, 0);
    CutCentre(*this, 1, 0.1875, t);
}

void C157::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    if (!m_drawingBlades)
    {
        // Turned here rather than in the drawing, so that the holes drawn
        // with the hub stay where they are.
        AddOutlineArc(0, 0, 0.375, t, 0, 2 * M_PI, outline, normals, 12, 0);
        RotateOutline(outline, normals, kHubTurn);
        return;
    }
    // A blade is a 30 degree sector centred on +y, with sides at 75 and 105 degrees, running from
    // radius 0.375 to 1.0.
    const double c = std::cos(0.2617993877991494), s = std::sin(0.2617993877991494);
    AddOutlinePoint(0.375 * s, 0.375 * c, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(s, c, t, 1, 0, 0, outline, normals);
    AddOutlineArc(0, 0, 1.0, t, 1.3089969389957472, 1.8325957145940461, outline, normals, 0, 0);
    AddOutlinePoint(-s, c, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.375 * s, 0.375 * c, t, -1, 0, 0, outline, normals);
    CloseOutline(outline, normals);
}

int C157::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    m_drawingBlades = 1;
    for (int a = 0; a < 360; a += 30)
    {
        glPushMatrix();
        glRotated(a, 0, 0, 1);
        glRotated(-30, 0, 1, 0); // the blade's pitch
        CPart::DrawGeometry(state);
        glPopMatrix();
    }
    // Cleared before the hub pass, or BuildOutline would return another blade.
    m_drawingBlades = 0;
    CPart::DrawGeometry(state);
    glPushMatrix();
    glRotated(-15, 0, 0, 1);
    glTranslated(0, 0, -0.03125 - t / 2);
    DrawBoss(state, 0.1875, t + 0.3125, t + 0.3125 - 0.125, 1, 1, 0, 0.0815, 0);
    glPopMatrix();
    return 1;
}
