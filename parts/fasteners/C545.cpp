#include "parts/fasteners/C545.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_SERIAL(C545, CBolt, kVersionableSchema)

namespace
{

constexpr double kRecessRadius = 0.0625;
constexpr double kRecessDepth = 0.0625;

} // namespace

C545::C545(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C545::GetCatalogueIndex()
{
    return 913;
}

// Measured over all, so a class with a taller head has a shorter shank.
double C545::GetLength()
{
    return 0.625 - GetHeadHeight();
}

double C545::GetHeadHeight()
{
    return 0.109375;
}

double C545::GetHeadSlotDepth()
{
    return GetHeadHeight() / 2;
}

double C545::GetWeight()
{
    return 1.5;
}

int C545::DrawGeometry(CRenderState& state)
{
    const double length = GetLength();
    DrawHead(state, GetHeadRadius(), GetHeadHeight(), GetHeadSlotDepth());
    DrawShankThread(state, 0, length, 0, 0);
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            // The recess is seen from inside: both faces, lit on both sides.
            glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
            glDisable(GL_CULL_FACE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
            glPushMatrix();
            glTranslated(0, 0, length);
            glRotated(180, 1, 0, 0);
            // One stack: the same cone, and a single primitive in the list.
            gluCylinder(quadric, kRecessRadius, 0, kRecessDepth, 20, 1);
            CPart::EndPrimitiveRun();
            glPopMatrix();
            glPopAttrib();
            gluDeleteQuadric(quadric);
        }
    return 1;
}
