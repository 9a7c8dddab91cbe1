/*
 * Draws three families of pulley and tells which companion parts each one takes. The companion
 * kind of a pulley selects one table row, which drives both acceptance and the context menu.
 * Pressed pulleys are a flat web between two flared rings, with holes and windows cut through the
 * web; turned ones are a stack of V-grooved steps along z; mesh ones draw a stored mesh and then
 * their holes. The drawing helpers move the current matrix as they go, so each pushes and pops it
 * around its work.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "framework/RenderState.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <span>

TV_IMPLEMENT_DYNAMIC(CPulley, CRodPart)
TV_IMPLEMENT_DYNAMIC(CPressedPulley, CPulley)
TV_IMPLEMENT_DYNAMIC(CTurnedPulley, CPulley)
TV_IMPLEMENT_DYNAMIC(CMeshPulley, CPulley)

namespace
{

struct SCompanionSet
{
    int indices[2];
    int32_t commands[2]; // "Add Part No." items, in menu order; 0 ends
};

// By CPulley::ECompanions.
constexpr SCompanionSet kCompanionSets[] = {
    {{-1, -1}, {0, 0}},       {{523, 521}, {173, 174}}, // 142b, 142
    {{522, -1}, {171, 0}},                              // 142a
    {{525, -1}, {176, 0}},                              // 142d
    {{560, 524}, {165, 166}},                           // 155, 142c
    {{856, 526}, {194, 175}},                           // 452, 142j
};

constexpr double kBore = 0.0815;

} // namespace

double CPulley::GetBoundingRadius()
{
    // Uses the whole diameter, not the radius: a diameter of 1 gives 1.25.
    return std::hypot(GetDiameter(), 0.75);
}

int CPulley::Accepts(CPart* part)
{
    const SCompanionSet& set = kCompanionSets[GetCompanions()];
    return IsOneOf(part, {set.indices[0], set.indices[1]}) ? 1 : 0;
}

void CPulley::OnUpdateAddPart(CCmdUI* ui)
{
    if (GetCompanions() != kNoCompanions)
        EnableCompanionParts(ui);
    else
        CRodPart::OnUpdateAddPart(ui);
}

void CPulley::CustomizeContextMenu(CContextMenu& menu)
{
    const SCompanionSet& set = kCompanionSets[GetCompanions()];
    // Only the used commands go into the span: {171, 0} gives 1 and {173, 174} gives 2.
    const size_t count = set.commands[0] == 0 ? 0 : set.commands[1] == 0 ? 1 : 2;
    if (count)
        AppendCompanionItems(menu, std::span<const int32_t>(set.commands, count));
}

// Draws one flared half of a rim: two equal cones from radius r1 to r2, set d apart along z to
// give the wall its thickness, and a band of width d round the outer edge. The whole runs from z =
// 0 to z = c.
void CPulley::DrawConicalRing(CRenderState& state, double r1, double r2, double c, double d, int slices)
{
    GLUquadric* quadric = gluNewQuadric();
    // Leaves before the matrix is pushed, so the stack stays balanced.
    if (!quadric)
        return;
    glPushMatrix();
    if (ApplyMainMaterial(state))
    {
        gluCylinder(quadric, r1, r2, c - d, slices, 1);
        EndPrimitiveRun();
        glTranslated(0, 0, d);
        // The second cone is also seen from within, so its back faces must be drawn and lit.
        // Afterwards culling is switched on and two-sided lighting off, whatever they were before.
        glDisable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        gluCylinder(quadric, r1, r2, c - d, slices, 1);
        EndPrimitiveRun();
        // From d on to c - d, where the edge band starts.
        glTranslated(0, 0, c - 2 * d);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
        glEnable(GL_CULL_FACE);
    }
    if (ApplySideMaterial(state))
    {
        gluCylinder(quadric, r2, r2, d, slices, 1);
        EndPrimitiveRun();
    }
    glPopMatrix();
    if (state.GetRenderMode() != 2 && ApplyOutlineStyle(state))
    {
        // The rim's outer circle always; the inner ones not on an outline drawing.
        const bool inner = !IsDrawnAsOutline(state);
        glPushMatrix();
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        // With equal inner and outer radii the disk shrinks to a single circle. The calls below
        // put r1 at z = 0 and d, then r2 at c and c - d.
        auto circle = [&](double r)
        {
            gluDisk(quadric, r, r, slices, 1);
            EndPrimitiveRun();
        };
        if (inner)
            circle(r1);
        glTranslated(0, 0, d);
        if (inner)
            circle(r1);
        glTranslated(0, 0, c - d);
        circle(r2);
        glTranslated(0, 0, -d);
        if (inner)
            circle(r2);
        glPopMatrix();
    }
    gluDeleteQuadric(quadric);
}

// ---- pressed pulleys ----

void CPressedPulley::BuildOutline(COutline& outline, CPointArray& normals)
{
    const SPressedPulley& shape = GetShape();
    // The web is twice the sheet thickness, as the two pressed halves lie back to back.
    AddOutlineArc(0, 0, shape.web, 2 * GetThickness(), 0, 2 * M_PI, outline, normals, shape.segments, 0);
    CloseOutline(outline, normals);
}

int CPressedPulley::DrawGeometry(CRenderState& state)
{
    const SPressedPulley& shape = GetShape();
    const double t = GetThickness();
    glPushMatrix();
    glPushMatrix();
    DrawConicalRing(state, shape.web, shape.rim, shape.halfWidth, t, shape.segments);
    // A half turn about x gives the other half. Being a rotation and not a reflection, it keeps
    // the winding, so face culling still works.
    glRotated(180, 1, 0, 0);
    DrawConicalRing(state, shape.web, shape.rim, shape.halfWidth, t, shape.segments);
    glPopMatrix();
    CPart::DrawGeometry(state);
    if (HasBoss())
    {
        // The boss is drawn from its outer end back through the web. PlaceBoss starts at the
        // opposite end, t + h - bossLength, so both cover the same stretch of z.
        glTranslated(0, 0, t + shape.h);
        glRotated(180, 1, 0, 0);
        // After the half turn about x, this is -20 degrees in the pulley's own frame.
        glRotated(20, 0, 0, 1);
        DrawBoss(state, shape.bossRadius, shape.bossLength, 0.125, 1, 1, 0, kBore, 0.0);
    }
    glPopMatrix();
    return 1;
}

void CPressedPulley::PlaceBoss()
{
    const SPressedPulley& shape = GetShape();
    PlaceBossHoles(CTriplet(0, 0, GetThickness() + shape.h - shape.bossLength), shape.bossLength,
                   shape.bossRadius, 0.125, 20, 0, kBore, 0);
}

void CPressedPulley::CutHole(int hole, double x, double y)
{
    CutRoundHole(*this, hole, x, y, 2 * GetThickness());
}

void CPressedPulley::CutCentre(int hole, double radius)
{
    ::CutCentre(*this, hole, radius, 2 * GetThickness());
}

// Cuts four rounded three-cornered windows, one in each quadrant, into consecutive holes. Unless
// all four holes exist, none is cut.
void CPressedPulley::CutSmallWindows(int first)
{
    if (m_holes.size() < size_t(first + 4))
        return;
    const double t2 = 2 * GetThickness();
    for (int i = 0; i < 4; ++i)
        m_holes[size_t(first + i)]->InitCutout(this);
    CHole& window = *m_holes[size_t(first)];
    COutline& contour = window.GetContour();
    CPointArray& normals = window.GetNormals();
    // The first window's corners are traced clockwise: nearest the axis, then upper, then right.
    AddOutlineArc(0.28125, 0.28125, 0.09375, -t2, 3 * M_PI / 2, M_PI, contour, normals, 16, 0);
    AddOutlineArc(0.28125, 0.5, 0.09375, -t2, M_PI, M_PI / 4, contour, normals, 16, 0);
    // This point lies 0.664 from the axis, about as far as the ends of the arcs beside it. A
    // straight side would pass at 0.646, so the point bends it outward along the rim. Its normal
    // points into the opening.
    AddOutlinePoint(0.4695630968816917, 0.4695630968816917, t2, -0.7071067811865475, -0.7071067811865475, 0,
                    contour, normals);
    AddOutlineArc(0.5, 0.28125, 0.09375, -t2, M_PI / 4, 3 * M_PI / 2, contour, normals, 16, 0);
    CloseOutline(contour, normals);
    // Second quadrant, fourth, then third.
    const int sources[3][2] = {{0, 1}, {0, 0}, {2, 1}};
    for (int i = 0; i < 3; ++i)
    {
        CHole& from = *m_holes[size_t(first + sources[i][0])];
        CHole& to = *m_holes[size_t(first + 1 + i)];
        AppendMirroredOutline(to.GetContour(), to.GetNormals(), from.GetContour(), from.GetNormals(),
                              sources[i][1]);
    }
}

// ---- turned pulleys ----

void CTurnedPulley::DrawSteps(CRenderState& state, std::initializer_list<std::pair<double, double>> steps)
{
    constexpr int kSlices = 24;
    constexpr double kHalf = 0.09375;
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    const double length = 2 * kHalf * double(steps.size());
    auto annulus = [&](double outer)
    {
        gluDisk(quadric, kBore, outer, kSlices, 1);
        EndPrimitiveRun();
    };
    glPushMatrix();
    if (ApplyMainMaterial(state))
    {
        // The bore is seen from within, so its normals must face the axis.
        gluQuadricOrientation(quadric, GLU_INSIDE);
        gluCylinder(quadric, kBore, kBore, length, kSlices, 1);
        EndPrimitiveRun();
        double previous = 0;
        for (const auto& [outer, groove] : steps)
        {
            // The step's face towards the bore, facing back along z.
            gluQuadricOrientation(quadric, GLU_INSIDE);
            // At a join only the new step's near face is drawn. It covers the far face of the step
            // before as long as the outer radii do not shrink along z.
            annulus(outer);
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
            gluCylinder(quadric, outer, groove, kHalf, kSlices, 1);
            EndPrimitiveRun();
            glTranslated(0, 0, kHalf);
            gluCylinder(quadric, groove, outer, kHalf, kSlices, 1);
            EndPrimitiveRun();
            glTranslated(0, 0, kHalf);
            previous = outer;
        }
        // Closes the far end; the orientation left by the loop makes it face forward.
        annulus(previous);
    }
    // The loop has moved to the far end, so the circles start again from z = 0.
    glPopMatrix();
    glPushMatrix();
    if (ApplyOutlineStyle(state))
    {
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        double previous = 0;
        for (const auto& [outer, groove] : steps)
        {
            // Zero means there is no step before this one. At a join both outer circles are drawn,
            // since their radii can differ.
            if (previous != 0)
                annulus(previous);
            annulus(outer);
            glTranslated(0, 0, kHalf);
            gluDisk(quadric, groove, groove, kSlices, 1);
            EndPrimitiveRun();
            glTranslated(0, 0, kHalf);
            previous = outer;
        }
        annulus(previous);
    }
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

// ---- mesh pulleys ----

int CMeshPulley::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // The turn applies to the mesh alone; the holes are drawn after the pop, in the pulley's own
    // frame.
    TurnMesh();
    GetMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
