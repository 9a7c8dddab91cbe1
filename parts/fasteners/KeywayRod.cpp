/*
 * Builds and draws a round rod with a flat-bottomed groove by extruding its cross-section. Half
 * the section is traced from the bottom of the circle up to the groove's floor, then mirrored.
 * BuildOutline and DrawGeometry take the groove from the same SKeyway, so the edge lines stay on
 * the body.
 */
#include "parts/fasteners/KeywayRod.h"

#include "framework/Geometry.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CKeywayRod, CRod)

namespace
{

constexpr double kRadius = 0.078125;
// 3 pi / 2 and a little: the section starts just past the circle's bottom.
constexpr double kSectionStart = 4.712398980384689;
constexpr double kKeywayDepth = 0.047;

// The keyway's half width, where its walls meet the surface, and its floor.
struct SKeyway
{
    // The members are computed in this order, each from those above. The wall stands at x = 0.48 *
    // 0.078125 = 0.0375, meets the surface at y = 0.0685 and ends on the floor at y = 0.0215.
    double a = std::acos(0.48);
    double e = std::cos(a) * kRadius;
    double c = std::sin(a) * kRadius;
    double d = c - kKeywayDepth;
};

} // namespace

CKeywayRod::CKeywayRod(CModel* model) : CRod(model)
{
    m_headAngle = 0.0f;
}

void CKeywayRod::BuildOutline(COutline& outline, CPointArray& normals)
{
    const SKeyway k;
    const double length = GetLength();
    AddOutlineArc(0, 0, kRadius, length, kSectionStart, k.a, outline, normals, 20, 0);
    AddOutlinePoint(k.e, k.c, length, -1, 0, 0, outline, normals);
    // The floor corner is entered twice, once with the wall's normal and once with the floor's, to
    // keep the edge sharp.
    AddOutlinePoint(k.e, k.d, length, -1, 0, 0, outline, normals);
    AddOutlinePoint(k.e, k.d, length, 0, 1, 0, outline, normals);
    MirrorOutline(outline, normals, 1, true);
}

int CKeywayRod::DrawGeometry(CRenderState& state)
{
    const SKeyway k;
    const double half = GetLength() * 0.5;
    glPushMatrix();
    // The section is extruded evenly about z = 0; this shift makes the rod run from 0 to its full
    // length.
    glTranslated(0, 0, half);
    CPart::DrawGeometry(state);
    if (ApplyOutlineStyle(state))
    {
        glBegin(GL_LINES);
        for (const double x : {k.e, -k.e})
            for (const double y : {k.c, k.d})
            {
                glVertex3d(x, y, -half);
                glVertex3d(x, y, half);
            }
        glEnd();
        EndPrimitiveRun();
    }
    glPopMatrix();
    return 1;
}
