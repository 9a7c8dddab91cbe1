/*
 * Makes the ball cage: a flat ring with a large opening and twelve pockets, each with a raised lip
 * on both faces and a ball drawn in it. The base class draws the plate, then DrawGeometry adds the
 * pockets with one GLU quadric. The colour taken from the model at creation is saved after the
 * base record.
 */
#include "parts/composite/BallRace.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C168c, CUnbendablePart, kVersionableSchema)

namespace
{

constexpr double kOuterRadius = 1.828125;
constexpr double kOpeningRadius = 1.15625;
constexpr int kPockets = 12;
constexpr double kBallRadius = 0.1875;
constexpr double kLipRadius = 0.21875;
constexpr double kLipTop = 0.203125;
constexpr double kLipHeight = 0.0546875;

} // namespace

C168c::C168c(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    m_creationColour = model->GetPartColour(GetCatalogueIndex());
    AddHoles(1);
    PlaceHoles();
}

void C168c::Serialize(CArchive& ar)
{
    CUnbendablePart::Serialize(ar);
    if (ar.IsStoring())
        ar << m_creationColour;
    else
        ar >> m_creationColour;
}

void C168c::PlaceHoles()
{
    // The large central opening: cut, not a joint.
    if (!m_holes.empty())
        m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 0,
                                 kOpeningRadius, 0, 32, 0);
}

void C168c::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, kOuterRadius, GetThickness(), 0, 2 * M_PI, outline, normals, 36, 0);
}

int C168c::DrawGeometry(CRenderState& state)
{
    CUnbendablePart::DrawGeometry(state);
    GLUquadric* quadric = gluNewQuadric();
    // Without a quadric the plate is still drawn, but no balls or lips.
    if (!quadric)
        return 1;
    const double t = GetThickness();
    for (int face = 0; face < 2; ++face)
    {
        glPushMatrix();
        // The half turn about x sends angle a to -a. As the pockets are 30 degrees apart, the back
        // ones fall on the front ones: number 1 lands on number 11.
        if (face == 1)
            glRotated(180, 1, 0, 0);
        for (int i = 0; i < kPockets; ++i)
        {
            glPushMatrix();
            glRotated(30.0 * i, 0, 0, 1);
            glTranslated(1.5, 0, 0);
            // The balls show on the first face only.
            if (face == 0 && ApplyMainMaterial(state))
                DrawSphere(kBallRadius, 32, 32);
            glTranslated(0, 0, t / 2);
            if (ApplyOutlineStyle(state))
            {
                gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
                gluDisk(quadric, 0, kLipRadius, 32, 1);
                EndPrimitiveRun();
                // The quadric is shared, so the fill style must return before the lip is drawn, or
                // its cones would come out as lines.
                gluQuadricDrawStyle(quadric, GLU_FILL);
            }
            if (ApplyMainMaterial(state))
            {
                gluCylinder(quadric, kLipRadius, kLipTop, kLipHeight, 32, 1);
                EndPrimitiveRun();
                // The lip's inner wall is seen from within, so its normals are turned inward; they
                // are set outward again below for the top ring and the next pocket.
                gluQuadricOrientation(quadric, GLU_INSIDE);
                gluCylinder(quadric, kLipTop, kBallRadius, kLipHeight, 32, 1);
                EndPrimitiveRun();
            }
            glTranslated(0, 0, kLipHeight);
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
            if (ApplySideMaterial(state))
            {
                gluDisk(quadric, kBallRadius, kLipTop, 32, 1);
                EndPrimitiveRun();
            }
            glPopMatrix();
        }
        glPopMatrix();
    }
    gluDeleteQuadric(quadric);
    return 1;
}

int C168c::MountOn(CPart* host)
{
    // No host becomes -1, which matches neither race, so the cage refuses it.
    const int index = host ? host->GetCatalogueIndex() : -1;
    if (index != 601 && index != 602)
        return 0;
    host->PlaceCompanion(this);
    return 1;
}
