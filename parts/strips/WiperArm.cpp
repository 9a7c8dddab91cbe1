/*
 * Shapes a wiper arm and draws its contact stud. Length runs from the first hole, at -length / 2,
 * to the stud at +length / 2, so the eye and the tip reach beyond it. The stud is drawn on top of
 * the base geometry and is not part of the outline.
 */
#include "parts/strips/WiperArm.h"

#include "framework/Geometry.h"
#include "framework/Part.h"
#include "parts/strips/SheetSetUp.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CWiperArm, CBendablePart)

namespace
{

constexpr double kStudRadius = 0.102;
constexpr double kStudDepth = 0.0625; // of the sphere's centre below the face
// Matches the sphere's section at the upper face, z = 0.003: the root of 0.102² - 0.0655² is about
// 0.0782. Change it together with the radius, depth or thickness.
constexpr double kStudRim = 0.078125;

} // namespace

void CWiperArm::SetUpFromModel(CModel* model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CreateDefaultBends();
    // Must follow the same rule as GetHoleCount, which bounds the loop in PlaceHoles.
    AddHoles(GetLength() > 1 ? 2 : 1);
    PlaceHoles();
}

void CWiperArm::PlaceHoles()
{
    for (int i = 0; i < GetHoleCount(); ++i)
        SetUpSheetHole(*this, i, CTriplet(0.5 * i - GetLength() / 2, 0, 0), CTriplet(0, 0, 0), 0, 0);
}

void CWiperArm::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double length = GetLength();
    const double width = GetWidth();
    const double t = GetThickness();
    // The half-angle at which the eye's circle is as wide as the blade.
    const double alpha = std::asin(width * 0.5 * 4.0);
    // Width 0.375 gives asin(0.75), so the arc ends at y = ±0.1875, exactly on the blade's edges.
    // The factor 4 is one over the radius 0.25.
    AddOutlineArc(0.046875 - length / 2, 0, 0.25, t, std::numbers::pi - alpha, std::numbers::pi + alpha,
                  outline, normals, 0, 0);
    AddOutlinePoint(length / 2 - 0.375, -width / 2, t, 0, -1, 0, outline, normals);
    AddOutlineArc(length / 2, 0, 0.125, t, 280 * std::numbers::pi / 180, 80 * std::numbers::pi / 180, outline,
                  normals, 0, 0);
    AddOutlinePoint(length / 2 - 0.375, width / 2, t, 0, 1, 0, outline, normals);
    CloseOutline(outline, normals);
}

int CWiperArm::DrawGeometry(CRenderState& state)
{
    CBendablePart::DrawGeometry(state);
    const double length = GetLength();
    if (ApplyMainMaterial(state))
    {
        // The part of the sphere above the upper face: a low dome.
        static const double kUpperSide[4] = {0, 0, 1, 0};
        // OpenGL fixes the plane with the current matrix, so it is set before the translation
        // lowers the sphere.
        glClipPlane(GL_CLIP_PLANE5, kUpperSide);
        glEnable(GL_CLIP_PLANE5);
        glPushMatrix();
        glTranslated(length / 2, 0, -kStudDepth);
        DrawSphere(kStudRadius, 32, 32);
        glPopMatrix();
        glDisable(GL_CLIP_PLANE5);
    }
    if (ApplyOutlineStyle(state))
    {
        glPushMatrix();
        glTranslated(length / 2, 0, GetThickness() / 2);
        DrawCircle(kStudRim, 32);
        glPopMatrix();
    }
    return 1;
}
