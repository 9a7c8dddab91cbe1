/*
 * Draws and bores the dog clutch halves, and holds the outline and boss helpers shared by pawls
 * and cams. A clutch half is the same boss drawn three times at two lengths, clipped to bands
 * across y, with four walls added to close the steps between them. The helpers keep boss and bore
 * starting at the same face, so their lengths and offsets belong together.
 */
#include "parts/gears/DogClutch.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CDogClutch, CRodPart)
TV_IMPLEMENT_DYNAMIC(CPawl, CUnbendablePart)

namespace
{

constexpr double kBossRadius = 0.1875;
constexpr double kBoreRadius = 0.0815;
constexpr double kLeverBossLength = 0.34375;

double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

void CDogClutch::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, float(GetHubBossLength() / 2));
}

void CDogClutch::PlaceHoles()
{
    if (m_holes.size() < 3)
        return;
    const double jaw = GetJawBossLength();
    PlaceBossHoles(CTriplet(0, 0, 0), jaw, kBossRadius, jaw - 0.125, 0, 0, kBoreRadius, 0);
}

int CDogClutch::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    const double d = GetJawDepth();
    const double jaw = GetJawBossLength();
    const double hub = GetHubBossLength();
    auto boss = [&](double length) { DrawBoss(state, kBossRadius, length, 0.125, 1, 1, 0, kBoreRadius, 0); };
    // Three bands of the boss cut by clip planes: the hub on either side,
    // the jaw (tongue or slot) across the middle.
    const GLdouble above[] = {0, 1, 0, -d / 2};
    // A clip plane keeps the points where its equation is not negative, here y >= d / 2. The
    // planes follow the matrix in force at the call, so they are set before the walls' transforms.
    glClipPlane(GL_CLIP_PLANE0, above);
    glEnable(GL_CLIP_PLANE0);
    boss(hub);
    const GLdouble belowTop[] = {0, -1, 0, d / 2};
    const GLdouble aboveBottom[] = {0, 1, 0, d / 2};
    glEnable(GL_CLIP_PLANE1);
    // Plane 0 is reused while enabled; together with plane 1 it leaves the band from -d / 2 to d /
    // 2.
    glClipPlane(GL_CLIP_PLANE0, belowTop);
    glClipPlane(GL_CLIP_PLANE1, aboveBottom);
    boss(jaw);
    glDisable(GL_CLIP_PLANE1);
    const GLdouble below[] = {0, -1, 0, -d / 2};
    glClipPlane(GL_CLIP_PLANE0, below);
    boss(hub);
    glDisable(GL_CLIP_PLANE0);
    // The walls of the band between the bore and the boss's rim, on both
    // sides of the bore.
    const double x1 = std::sqrt(0.00664225 - (d / 2) * (d / 2));
    // The numbers are the squares of kBoreRadius and kBossRadius and must change with them. For d
    // = 0.11328125 the wall runs from x1 = 0.0586 to x2 = 0.1787; d / 2 may not exceed the bore
    // radius, or the first root fails.
    const double x2 = std::sqrt(0.03515625 - (d / 2) * (d / 2));
    glPushMatrix();
    for (int w = 0; w < 4; ++w)
    {
        glCullFace(w < 2 ? GL_BACK : GL_FRONT);
        const double corners[4][3] = {{x1, d / 2, hub}, {x1, d / 2, jaw}, {x2, d / 2, jaw}, {x2, d / 2, hub}};
        if (ApplyMainMaterial(state))
        {
            glBegin(GL_QUADS);
            glNormal3d(0, 1, 0);
            for (const auto& c : corners)
                glVertex3dv(c);
            glEnd();
            EndPrimitiveRun();
        }
        if (ApplyOutlineStyle(state))
        {
            glBegin(GL_LINE_LOOP);
            for (const auto& c : corners)
                glVertex3dv(c);
            glEnd();
            EndPrimitiveRun();
        }
        // The transforms add up over the passes: +x at the top, -x at the bottom, then +x at the
        // bottom and -x at the top. The mirroring reverses the winding for the last two, hence the
        // changed cull face.
        if (w % 2 == 0)
            glRotated(180, 0, 0, 1);
        else
            glScaled(-1, 1, 1);
    }
    glCullFace(GL_BACK);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

void CPawl::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The pieces are added counter-clockwise, each starting near the end of the one before, so
    // their order shapes the outline.
    const double t = GetThickness();
    // The pivot end, the convex back, the flat nose and the concave underside.
    AddOutlineArc(0, 0, 0.25, t, Rad(260), Rad(80), outline, normals, 0, 0);
    AddOutlineArc(0.0625, -1.0, 1.25, t, Rad(92), Rad(133), outline, normals, 0, 0);
    AddOutlinePoint(-0.8125, -0.125, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(-0.8125, -0.28125, t, -1, 0, 0, outline, normals);
    // The one arc that runs clockwise, as the body lies outside its circle; its thickness is
    // passed negative.
    AddOutlineArc(-0.4375, -0.6875, 0.5625, -t, Rad(120), Rad(65), outline, normals, 0, 0);
    CloseOutline(outline, normals);
}

void PlaceLeverBossHoles(CPart& part, int lastThree)
{
    part.PlaceBossHoles(CTriplet(0, 0, -part.GetThickness() / 2), kLeverBossLength, kBossRadius, 0.125, 0,
                        lastThree, kBoreRadius, 0);
}

int DrawWithBoss(CPart& part, CRenderState& state)
{
    // The qualified call matters: the cams' DrawGeometry forwards here, and a virtual call would
    // never end.
    part.CPart::DrawGeometry(state);
    glPushMatrix();
    glTranslated(0, 0, -part.GetThickness() / 2);
    part.DrawBoss(state, kBossRadius, kLeverBossLength, 0.21875, 0, 1, 0, kBoreRadius, 0);
    glPopMatrix();
    return 1;
}

void PlaceCamHoles(CPart& part, double x, double y)
{
    // Holes 1 and 2 are placed here; the other three are left for the bore and the two set screws.
    if (part.GetHoles().size() < 5)
        return;
    const double t = part.GetThickness();
    part.GetHole(1)->BuildContour(&part, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0.086, 0, 0, 0);
    part.GetHole(2)->BuildContour(&part, CTriplet(x, y, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    PlaceLeverBossHoles(part, 0);
}
