/*
 * Draws wheels with teeth on a cone and works out how they turn their partners. The disc outline,
 * the rim and the teeth are all computed from the same virtual sizes, so their formulas have to
 * agree where they meet. GetMotionRatio first lets the common test settle the answer and then asks
 * the virtual MeshRatio, which works on the partner's placement in this wheel's own frame. Derived
 * wheels use the hole, boss and bevel helpers.
 */
#include "parts/gears/ContrateGear.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/gears/Gear.h"
#include "parts/gears/Pinion.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CContrateGear, CRodPart)

namespace
{

void Vertex(const double p[3])
{
    glVertex3dv(p);
}

void Normal(const double a[3], const double b[3], const double c[3])
{
    double n[3];
    PlaneNormal(a, b, c, n);
    glNormal3dv(n);
}

} // namespace

int CContrateGear::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

double CContrateGear::GetBoundingRadius()
{
    // Errs on the large side by taking the diameter over the teeth, not the radius.
    return std::hypot(2 * (GetWheelRadius() + GetToothHeight()), 0.75);
}

int CContrateGear::CanEngage(CView*, CUnit*, CPart* other, CUnit* otherUnit, int kind, int*)
{
    // A translation is no turn of the wheel: nothing to pass on.
    return TurnsPartner(*this, other, otherUnit, kind);
}

void CContrateGear::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double alpha = GetConeAngle() * std::numbers::pi / 180;
    const double r = GetWheelRadius();
    const double t = GetThickness();
    // The sine is a divisor below. `extra` reduces to -t * tan(alpha / 2), which at 90 degrees is
    // -t, or -0.064 with the default thickness. DrawGeometry starts its inner cone at the same
    // radius, r + extra, so change both together.
    const double s = std::sin(alpha);
    // The bottom edge continues the pitch cone.
    const double extra = (r * s + t * std::cos(alpha) - t) / s - r;
    AddOutlineArc(0, 0, r, t, 0, 2 * std::numbers::pi, outline, normals, GetGearTeeth(), extra);
}

int CContrateGear::DrawGeometry(CRenderState& state)
{
    CPart::DrawGeometry(state);
    NameForPicking();
    const int n = GetGearTeeth();
    // Must come before the divisions by n below.
    if (n <= 0)
        return 1;
    const double alpha = GetConeAngle() * std::numbers::pi / 180;
    const double sa = std::sin(alpha);
    const double ca = std::cos(alpha);
    const double phi = std::numbers::pi / n;
    const double r = GetWheelRadius();
    const double f = GetFaceWidth();
    const double h = GetToothHeight();
    const double t = GetThickness();
    // The length along the cone from the disc to the tooth roots; the teeth fill the remaining h.
    const double d = f - h;

    // One tooth, centred on angle 0. p1 and p6 are its outer root corners at +phi and -phi, p3 its
    // outer tip; p2, p5 and p4 are the same points moved inwards by t at right angles to the cone.
    const double p1[3] = {(r + d * ca) * std::cos(phi), (r + d * ca) * std::sin(phi), d * sa};
    const double p2[3] = {p1[0] - t * sa * std::cos(phi), p1[1] - t * sa * std::sin(phi), p1[2] + t * ca};
    const double p3[3] = {r + f * ca, 0, f * sa};
    const double p4[3] = {p3[0] - t * sa, 0, p3[2] + t * ca};
    const double p5[3] = {p2[0], -p2[1], p2[2]};
    const double p6[3] = {p1[0], -p1[1], p1[2]};

    glPushMatrix();
    // The points are worked out with the teeth towards +z; this turns them to the -z side.
    glRotated(180, 1, 0, 0);
    if (ApplyMainMaterial(state))
    {
        GLUquadric* quadric = gluNewQuadric();
        if (quadric)
        {
            glPushMatrix();
            // GLU starts a cylinder on the y axis; this brings its first facet corner to the x
            // axis. The later turn by 180 / n sets the tooth roots on those corners: with n = 50,
            // roots at 0 and 7.2 degrees.
            glRotated(-90, 0, 0, 1);
            glTranslated(0, 0, -t / 2);
            gluCylinder(quadric, r, r + d * ca, d * sa, n, 1);
            EndPrimitiveRun();
            glTranslated(0, 0, t);
            // The inner cone is seen from inside, where its back faces show, so culling is off and
            // both sides are lit.
            glDisable(GL_CULL_FACE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
            gluCylinder(quadric, (r * sa + t * ca - t) / sa, r + d * ca - t * sa, t * ca + d * sa - t, n, 1);
            EndPrimitiveRun();
            glEnable(GL_CULL_FACE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
            gluDeleteQuadric(quadric);
            glPopMatrix();
        }
    }
    glRotated(180.0 / n, 0, 0, 1);
    glTranslated(0, 0, -t / 2);
    // Under flat shading a quad takes the normal of its last vertex, so each flank's normal is set
    // just before its second pair of points.
    glShadeModel(GL_FLAT);
    if (ApplySideMaterial(state))
        for (int k = 0; k < n; ++k)
        {
            glPushMatrix();
            glRotated(360.0 * k / n, 0, 0, 1);
            glBegin(GL_QUAD_STRIP);
            Vertex(p1);
            Vertex(p2);
            Normal(p1, p2, p4);
            Vertex(p3);
            Vertex(p4);
            Normal(p4, p5, p6);
            Vertex(p6);
            Vertex(p5);
            glEnd();
            EndPrimitiveRun();
            glBegin(GL_TRIANGLES);
            Normal(p2, p5, p4);
            Vertex(p2);
            Vertex(p5);
            Vertex(p4);
            Normal(p6, p1, p3);
            Vertex(p6);
            Vertex(p1);
            Vertex(p3);
            glEnd();
            EndPrimitiveRun();
            glPopMatrix();
        }
    if (ApplyOutlineStyle(state))
    {
        const bool outlined = IsDrawnAsOutline(state) != 0;
        for (int k = 0; k < n; ++k)
        {
            glPushMatrix();
            glRotated(360.0 * k / n, 0, 0, 1);
            // The edges on the inner side are left out when the part is drawn as an outline.
            if (!outlined)
            {
                glBegin(GL_LINE_STRIP);
                Vertex(p2);
                Vertex(p4);
                Vertex(p5);
                glEnd();
                EndPrimitiveRun();
            }
            glBegin(GL_LINE_STRIP);
            Vertex(p6);
            Vertex(p3);
            Vertex(p1);
            glEnd();
            EndPrimitiveRun();
            glBegin(GL_LINES);
            Vertex(p4);
            Vertex(p3);
            glEnd();
            EndPrimitiveRun();
            glPopMatrix();
        }
    }
    glShadeModel(GL_SMOOTH);
    glPopMatrix();
    return 1;
}

void CContrateGear::DrawWithBoss(CRenderState& state, double below, double turn)
{
    // The qualified call keeps an override that itself calls DrawWithBoss from being entered
    // again.
    CContrateGear::DrawGeometry(state);
    const double t = GetThickness();
    // The boss runs from `below` under the back face to 1/4 inch above the front: -below - t / 2 +
    // length = t / 2 + 0.25.
    const double length = t + 0.25 + below;
    glPushMatrix();
    glTranslated(0, 0, -below - t / 2);
    glRotated(turn, 0, 0, 1);
    DrawBoss(state, CPinion::kBossRadius, length, length - 0.125, 1, 1, 0, CPinion::kBoreRadius, 0);
    glPopMatrix();
}

void CContrateGear::PlaceContrateHoles(int circle, double below, double setScrewAngle)
{
    // With circle = 4 this asks for 8 holes: 2 to 5 lie at 0, 90, 180 and 270 degrees, and the
    // other four serve the centre and the boss.
    if (int(m_holes.size()) < 4 + circle)
        return;
    const double t = GetThickness();
    CPinion::PlaceCentreHole(*this, CPinion::kBossRadius);
    for (int i = 0; i < circle; ++i)
    {
        const double a = i * 2 * std::numbers::pi / circle;
        m_holes[size_t(i) + 2]->BuildContour(this, CTriplet(0.5 * std::cos(a), 0.5 * std::sin(a), 0),
                                             CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    }
    PlaceBossHoles(CTriplet(0, 0, -t / 2 - below), t + 0.25 + below, CPinion::kBossRadius, 0.125,
                   setScrewAngle, 0, CPinion::kBoreRadius, 0);
}

double CContrateGear::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                                     int* outKind)
{
    // A settled 0.0 also ends the question here; an empty result alone leads on to MeshRatio.
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    return MeshRatio(view, ownUnit, other, otherUnit, kind, outKind);
}

double CContrateGear::MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int, int*)
{
    const SPartPlacement placement = PlacementOf(*other, *this);
    const CTriplet& p = placement.position;
    if (other->IsKindOf(TV_RUNTIME_CLASS(CContrateGear)))
    {
        if (other->GetRuntimeClass() != GetRuntimeClass())
            return 0.0;
        if (std::fabs(std::sin(placement.ax)) > 0.01)
            return 0.0;
        // The other wheel faces this one 1/4 inch away on the tooth side.
        if (std::fabs(-p.z - 0.25) > 0.0625)
            return 0.0;
        // Both wheels are of one class, so the tooth counts cancel and the sign remains.
        return -double(GetAxisOrientationSign(view, ownUnit, other, otherUnit, kSignOfFacing));
    }
    auto* gear = dynamic_cast<CGear*>(other);
    // Sprockets derive from CGear, so the cast alone would let them through.
    if (!gear || other->IsKindOf(TV_RUNTIME_CLASS(CSprocketGear)))
        return 0.0;
    const double t = GetThickness();
    // Distance of the gear's centre from this axis. With r = 0.7, t = 0.064 and a gear 0.25 thick,
    // it must lie within 0.157 of 0.668.
    const double d = std::hypot(p.x, p.y);
    // The gear's face must overlap the toothed ring, its tips reach the disc.
    if (std::fabs(d - GetWheelRadius() + t / 2) > (t + gear->GetThickness()) / 2)
        return 0.0;
    // A gear with tip radius 0.25 passes with |z| from 0.21875 to 0.40625, on either side of the
    // disc.
    if (std::fabs(std::fabs(p.z) - 0.0625 - gear->GetTipRadius()) > 0.09375)
        return 0.0;
    return -double(GetAxisOrientationSign(view, ownUnit, other, otherUnit, kSignOfFacing)) *
           double(GetGearTeeth()) / double(gear->GetGearTeeth());
}

double CContrateGear::BevelRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, double radial,
                                 double axial)
{
    auto* bevel = dynamic_cast<CContrateGear*>(other);
    if (!bevel)
        return 0.0;
    const SPartPlacement placement = PlacementOf(*other, *this);
    const CTriplet& p = placement.position;
    const double t = GetThickness();
    // The partner must sit towards -z, at -axial. Its exact class is not looked at here, so the
    // caller has to check it first.
    if (std::fabs(std::hypot(p.x, p.y) - radial) > t || std::fabs(p.z + axial) > t)
        return 0.0;
    return -double(GetAxisOrientationSign(view, ownUnit, other, otherUnit, kSignOfFacing)) *
           double(GetGearTeeth()) / double(bevel->GetGearTeeth());
}
