/*
 * Draws the base class's bolt, then adds a dome cut from a sphere in the main material and a rim
 * circle in the outline style. Either addition is left out when its style is not applied.
 */
#include "parts/fasteners/C543.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_SERIAL(C543, CBolt, kVersionableSchema)

namespace
{

constexpr double kDomeRadius = 0.102;
constexpr double kDomeCentre = -0.02734375;
constexpr double kRimRadius = 0.078125;

} // namespace

C543::C543(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C543::GetCatalogueIndex()
{
    return 911;
}

double C543::GetLength()
{
    return 0.375;
}

double C543::GetHeadSlotDepth()
{
    return 0.0;
}

double C543::GetWeight()
{
    return 1.0;
}

int C543::DrawGeometry(CRenderState& state)
{
    CBolt::DrawGeometry(state);
    if (ApplyMainMaterial(state))
    {
        // Only the cap on the head's side of z = 0 is kept.
        const double plane[4] = {0, 0, -1, 0};
        // GL fixes the plane by the matrix in force at this call, so it must come before the
        // translation; after it, the cut would fall at z = -0.02734375.
        glClipPlane(GL_CLIP_PLANE5, plane);
        glEnable(GL_CLIP_PLANE5);
        glPushMatrix();
        glTranslated(0, 0, kDomeCentre);
        // The dome's top lies at -0.02734375 - 0.102 = -0.12934375.
        DrawSphere(kDomeRadius, 32, 32);
        glPopMatrix();
        glDisable(GL_CLIP_PLANE5);
    }
    if (ApplyOutlineStyle(state))
    {
        glPushMatrix();
        glTranslated(0, 0, -GetHeadHeight());
        DrawCircle(kRimRadius, 32);
        glPopMatrix();
    }
    return 1;
}
