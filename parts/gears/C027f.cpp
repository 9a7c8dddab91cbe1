/*
 * Builds a thin disc with fourteen moulded teeth standing out from both faces and a bored boss
 * through the middle. The base class draws the disc from BuildOutline, then DrawGeometry adds the
 * teeth and the boss in the same frame. Thickness, boss radius and bore radius are shared by
 * drawing and hole placing, so the two stay in step.
 */
#include "parts/gears/GearWheelCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/gears/Pinion.h"

#include <GL/gl.h>
#include <numbers>

TV_IMPLEMENT_SERIAL(C027f, CRodPart, kVersionableSchema)

namespace
{

constexpr double kDiscRadius = 0.4140625;
constexpr double kToothHalfWidth = 0.046875;
constexpr int kTeeth = 14;

void Vertex(const double p[3])
{
    glVertex3dv(p);
}

// One moulded tooth: a five-point profile at -x and its mirror at +x.
void DrawTooth(CPart& part, CRenderState& state, const double (&profile)[5][3])
{
    // Both sides keep the same y and z, so each quad between them is flat and one normal serves
    // it.
    double mirror[5][3];
    for (int k = 0; k < 5; ++k)
    {
        mirror[k][0] = -profile[k][0];
        mirror[k][1] = profile[k][1];
        mirror[k][2] = profile[k][2];
    }
    if (part.ApplyMainMaterial(state))
    {
        glBegin(GL_QUADS);
        // Four quads join five points. The side from the last point back to the first is left
        // open, as it runs inside the disc.
        for (int k = 0; k < 4; ++k)
        {
            double normal[3];
            PlaneNormal(mirror[k], profile[k], profile[k + 1], normal);
            glNormal3dv(normal);
            Vertex(mirror[k]);
            Vertex(profile[k]);
            Vertex(profile[k + 1]);
            Vertex(mirror[k + 1]);
        }
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_POLYGON);
        glNormal3d(-1, 0, 0);
        // The -x side is walked backwards and the +x side forwards, so that both polygons wind
        // counter-clockwise seen from outside.
        for (int k = 4; k >= 0; --k)
            Vertex(profile[k]);
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_POLYGON);
        glNormal3d(1, 0, 0);
        for (int k = 0; k < 5; ++k)
            Vertex(mirror[k]);
        glEnd();
        CPart::EndPrimitiveRun();
    }
    if (part.ApplyOutlineStyle(state))
    {
        // The cast gives both pointers one type, which the braced list needs.
        for (const auto* points : {&profile, static_cast<const double(*)[5][3]>(&mirror)})
        {
            glBegin(GL_LINE_STRIP);
            for (int k = 0; k < 5; ++k)
                Vertex((*points)[k]);
            glEnd();
            CPart::EndPrimitiveRun();
        }
        glBegin(GL_LINES);
        for (int k = 0; k < 5; ++k)
        {
            Vertex(profile[k]);
            Vertex(mirror[k]);
        }
        glEnd();
        CPart::EndPrimitiveRun();
    }
}

} // namespace

C027f::C027f(CModel* model) : CRodPart(model)
{
    Init(model, 4);
}

int C027f::GetCatalogueIndex()
{
    return 205;
}

double C027f::GetThickness()
{
    return 0.125;
}

double C027f::GetWeight()
{
    return 6.0;
}

int C027f::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

void C027f::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, kDiscRadius, GetThickness(), 0, 2 * std::numbers::pi, outline, normals, 0, 0);
}

void C027f::PlaceHoles()
{
    // The centre hole and the boss holes need all four entries made by Init.
    if (m_holes.size() < 4)
        return;
    const double t = GetThickness();
    CPinion::PlaceCentreHole(*this, CPinion::kBossRadius);
    // The boss starts at -0.125 and is 0.5625 long, so it ends at 0.4375, as drawn below.
    PlaceBossHoles(CTriplet(0, 0, -t / 2 - 0.0625), t + 0.4375, CPinion::kBossRadius, 0.125, 0, 0,
                   CPinion::kBoreRadius, 0);
}

int C027f::DrawGeometry(CRenderState& state)
{
    CPart::DrawGeometry(state);
    NameForPicking();
    const double t = GetThickness();
    const double x = -kToothHalfWidth;
    const double profile[5][3] = {{x, kDiscRadius, 0.0078125},
                                  {x, 0.55859375, 0.0546875},
                                  {x, 0.546875, 0.109375},
                                  {x, 0.390625, 0.109375},
                                  {x, 0.328125, t / 2}};
    for (int face = 0; face < 2; ++face)
    {
        glPushMatrix();
        // Half a turn about y carries the teeth to the other face and keeps the first one on +y.
        if (face == 1)
            glRotated(180, 0, 1, 0);
        for (int tooth = 0; tooth < kTeeth; ++tooth)
        {
            DrawTooth(*this, state, profile);
            // 360 / 14 degrees, so fourteen steps close the circle.
            glRotated(25.714285714285715, 0, 0, 1);
        }
        glPopMatrix();
    }
    glPushMatrix();
    glTranslated(0, 0, -0.0625 - t / 2);
    DrawBoss(state, CPinion::kBossRadius, t + 0.4375, t + 0.3125, 1, 1, 0, CPinion::kBoreRadius, 0);
    glPopMatrix();
    return 1;
}
