/*
 * Draws a round rod as a cylinder closed by two pieces of a sphere, and works out the lengths that
 * follow from that form. DrawStraightRod draws the shaft, then passes to DrawRodBody for the caps,
 * which ends with the outline rings. Bent rods are drawn segment by segment inside a display list;
 * the caps use clip plane 5, leaving planes 0 and 1 to the bends.
 */
#include "parts/fasteners/Rod.h"

#include "framework/DrawErrors.h"
#include "framework/RenderState.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cfloat>
#include <cmath>
#include <exception>

TV_IMPLEMENT_DYNAMIC(CRod, CScrew)

CRod::CRod() = default;

CRod::CRod(CModel* model) : CScrew(model), m_madeWithModel(model ? 1 : 0) {}

CRod::~CRod() = default;

double CRod::GetEndCapHeight()
{
    const double r = GetThickness() * 0.5;
    // At the standard diameter r is 0.078125, the root about 0.0624 and the cap about 0.0376 high.
    // A radius above 0.1 would make the root's argument negative and the result NaN.
    return kCapSphereRadius - std::sqrt(kCapSphereRadiusSquared - r * r);
}

double CRod::GetShaftLength()
{
    return GetLength() - 2 * GetEndCapHeight();
}

int CRod::Accepts(CPart* part)
{
    return part && part->GetBoreKind() == 0 ? 1 : 0;
}

void CRod::OnUpdateAddNut(CCmdUI* ui)
{
    // A rod carries no nut: the plain part's answer, not the screw's.
    CPart::OnUpdateAddNut(ui);
}

int CRod::DrawGeometry(CRenderState& state)
{
    // 3 is 1 + 2, the bits for both caps.
    return DrawStraightRod(state, 3, 20);
}

int CRod::DrawStraightRod(CRenderState& state, int ends, int slices)
{
    const double r = GetThickness() * 0.5;
    if (ApplyMainMaterial(state))
    {
        GLUquadric* quadric = gluNewQuadric();
        if (quadric)
        {
            gluCylinder(quadric, r, r, GetShaftLength(), slices, 1);
            EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    }
    DrawRodBody(state, ends, slices);
    return 1;
}

int CRod::DrawRodBody(CRenderState& state, int ends, int segments)
{
    // Keeps z <= 0 in the frame it is set in: the part of the sphere beyond
    // the shaft's end.
    static const double kKeepBelow[4] = {0, 0, -1, 0};
    const double r = GetThickness() * 0.5;
    const double d = std::sqrt(kCapSphereRadiusSquared - r * r);
    const double shaft = GetShaftLength();

    if (ApplyMainMaterial(state))
    {
        if (ends & 1)
        {
            // OpenGL fixes a clip plane by the matrix current at this call, so it must come before
            // the shift by d. The sphere's centre then lies inside the shaft and only its tip
            // below z = 0 is kept.
            glClipPlane(GL_CLIP_PLANE5, kKeepBelow);
            glEnable(GL_CLIP_PLANE5);
            glPushMatrix();
            glTranslated(0, 0, d);
            DrawSphere(kCapSphereRadius, segments, segments);
            glPopMatrix();
            glDisable(GL_CLIP_PLANE5);
        }
        if (ends & 2)
        {
            glPushMatrix();
            glTranslated(0, 0, shaft);
            // Facing back along the shaft lets the far cap use the same plane and shift as the
            // first.
            glRotated(180, 0, 1, 0);
            glClipPlane(GL_CLIP_PLANE5, kKeepBelow);
            glEnable(GL_CLIP_PLANE5);
            glTranslated(0, 0, d);
            DrawSphere(kCapSphereRadius, segments, segments);
            glPopMatrix();
            glDisable(GL_CLIP_PLANE5);
        }
    }

    return DrawShaftRings(state, segments);
}

int CRod::DrawShaftRings(CRenderState& state, int segments)
{
    const int outlined = ApplyOutlineStyle(state);
    if (outlined)
    {
        const double r = GetThickness() * 0.5;
        DrawCircle(r, segments);
        EndPrimitiveRun();
        glPushMatrix();
        glTranslated(0, 0, GetShaftLength());
        DrawCircle(r, segments);
        EndPrimitiveRun();
        glPopMatrix();
    }
    return outlined;
}

int CRod::DrawTurnedRod(CRenderState& state)
{
    glPushMatrix();
    // Undoes the -90 degree turn of DrawBentCached, within which the bent rods draw this.
    glRotated(90, 0, 1, 0);
    DrawStraightRod(state, 3, 20);
    glPopMatrix();
    return 1;
}

int CRod::DrawBentCached(CRenderState& state, std::span<const SBendLine> bends)
{
    if (BeginCachedDraw(state))
        return 1;
    // The list must be closed whatever the drawing does.
    glPushMatrix();
    try
    {
        // The rod's axis becomes this frame's +x, across which the bend
        // lines run.
        glRotated(-90, 0, 1, 0);
        for (const SBendLine& bend : bends)
            DrawClippedSegment(bend.x, 0, 0, bend.angle, state, 0);
        // The last segment has no bend to end it, so its limit lies beyond any rod.
        DrawClippedSegment(DBL_MAX, 0, 0, 0, state, 0);
    }
    catch (const std::exception& error)
    {
        // An exception can leave the segment planes enabled, which would cut whatever is drawn
        // next.
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
        CDrawErrors::Instance().AddGeometryError(error.what());
    }
    glPopMatrix();
    return EndDisplayList();
}
