/*
 * Builds rubber rings and tyres from OpenGL primitives or meshes and seats them on a host.
 * PlaceHoles() computes a ring's half section into m_profile, which the drawing then sweeps as GLU
 * cylinders; a motor tyre draws that ring first and adds tread blocks and bead walls. Mesh tyres
 * have no profile and draw their mesh instead. Culling and two-sided lighting are global GL state,
 * so the drawing code returns them to one-sided after use.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "framework/RenderState.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CRubberRing, CUnbendablePart)
TV_IMPLEMENT_DYNAMIC(CTyre, CRubberRing)
TV_IMPLEMENT_DYNAMIC(CMeshTyre, CUnbendablePart)

namespace
{

constexpr int kSlices = 32;

// Faces seen from behind need both settings: with culling on they vanish, and without two-sided
// lighting they are lit by the front's normal.
void SetTwoSided(bool twoSided)
{
    if (twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided ? GL_TRUE : GL_FALSE);
}

void Vertex(const CTriplet& p, bool mirrored)
{
    glVertex3d(mirrored ? -p.x : p.x, p.y, p.z);
}

} // namespace

int MountTyre(CPart& tyre, CPart* host, std::initializer_list<int> hosts, double d)
{
    if (!host || !IsOneOf(host, hosts))
        return 0;
    MountOnHost(tyre, *host, d);
    return 1;
}

// ---- rings ----

void CRubberRing::SetUp(CModel* model)
{
    // PlaceHoles() reads the pure virtual radii, so this has to run from a leaf class's
    // constructor or later, never from CRubberRing's own. Without a model the profile stays empty.
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

double CRubberRing::GetBoundingRadius()
{
    // The diagonal of full diameter by full width: radius 1.25 and section 0.25 give hypot(3,
    // 0.5), about 3.04.
    const double r = GetSectionRadius();
    return std::hypot(2 * (GetRadius() + r), 2 * r);
}

void CRubberRing::PlaceHoles()
{
    const double radius = GetRadius(), r = GetSectionRadius();
    // Steps of 30 degrees from the outer edge over the side to the inner edge. With radius 1.25
    // and section 0.25, y runs from 1.5 through 1.25 to 1 while z rises from 0 to 0.25 and falls
    // back.
    for (double a = M_PI / 2; a >= -1.5707963267948966; a -= 0.5235987755982988)
        m_profile.emplace_back(0, radius + r * std::sin(a), r * std::cos(a));
}

int CRubberRing::DrawGeometry(CRenderState& state)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return 1;
    if (ApplyMainMaterial(state))
    {
        glPushMatrix();
        for (int half = 0; half < 2; ++half)
        {
            // Each pair of neighbouring points makes one cone; adding 1 to j, not taking 1 from
            // size(), keeps an empty profile from wrapping round.
            for (size_t j = 0; j + 1 < m_profile.size(); ++j)
            {
                const CTriplet& p = m_profile[j];
                const CTriplet& q = m_profile[j + 1];
                SetTwoSided(false);
                glPushMatrix();
                glTranslated(0, 0, p.z);
                // gluCylinder grows only towards +z, so a falling pair needs the turn. These pairs
                // form the inner half of the ring, seen from inside the cone, hence the two-sided
                // setting.
                if (q.z - p.z < 0)
                {
                    // Going back towards the mid-plane: drawn turned over.
                    glRotated(180, 0, 1, 0);
                    SetTwoSided(true);
                }
                gluCylinder(quadric, p.y, q.y, std::fabs(q.z - p.z), kSlices, 1);
                EndPrimitiveRun();
                glPopMatrix();
            }
            // The profile covers one side of the mid-plane; the half turn brings the second pass
            // to the other.
            glRotated(180, 0, 1, 0);
        }
        glPopMatrix();
    }
    SetTwoSided(false);
    if (ApplyOutlineStyle(state) && !m_profile.empty())
    {
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        gluDisk(quadric, m_profile.back().y, m_profile.front().y, kSlices, 1);
        EndPrimitiveRun();
    }
    gluDeleteQuadric(quadric);
    return 1;
}

// ---- motor tyres ----

int CTyre::DrawGeometry(CRenderState& state)
{
    CRubberRing::DrawGeometry(state);
    DrawTread(state);
    DrawSidewalls(state);
    return 1;
}

int CTyre::ApplySideMaterial(CRenderState& state)
{
    if (IsDrawnAsOutline(state) || IsMarkedTransparent(&state, 0))
        return 0;
    return state.GetRenderMode() == 2 ? ApplyMainMaterial(state) : ApplyOutlineStyle(state);
}

void CTyre::DrawSidewalls(CRenderState& state)
{
    const double o = GetOuterSideRadius(), m = GetMidRadius(), s = GetSideOffset();
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    if (ApplyMainMaterial(state))
    {
        glPushMatrix();
        glTranslated(0, 0, s);
        glRotated(180, 0, 1, 0);
        SetTwoSided(true);
        // Both cones start at radius o on a side and reach m at the mid-plane, so this one is
        // turned to run from +s back to 0.
        gluCylinder(quadric, o, m, s, kSlices, 1);
        EndPrimitiveRun();
        glPopMatrix();
        glPushMatrix();
        glTranslated(0, 0, -s);
        gluCylinder(quadric, o, m, s, kSlices, 1);
        EndPrimitiveRun();
        SetTwoSided(false);
        glPopMatrix();
    }
    if (ApplyOutlineStyle(state))
    {
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        const double circles[3][2] = {{m, 0}, {o, -s}, {o, s}};
        for (const auto& circle : circles)
        {
            glPushMatrix();
            glTranslated(0, 0, circle[1]);
            gluDisk(quadric, circle[0], circle[0], kSlices, 1);
            EndPrimitiveRun();
            glPopMatrix();
        }
    }
    gluDeleteQuadric(quadric);
}

void CTyre::DrawTread(CRenderState& state)
{
    CTriplet points[3];
    GetTreadProfile(points);
    const CTriplet &p0 = points[0], &p1 = points[1], &p2 = points[2];
    const int n = GetSegmentCount();
    glPushMatrix();
    for (int side = 0; side < 2; ++side)
    {
        for (int i = 0; i < n; ++i)
        {
            glPushMatrix();
            // With n = 60 the blocks sit 6 degrees apart; 360.0 keeps the division from
            // truncating.
            glRotated(i * 360.0 / n, 0, 0, 1);
            if (ApplyMainMaterial(state))
            {
                glBegin(GL_QUADS);
                glNormal3d(0, 1, 0);
                Vertex(p0, true);
                Vertex(p0, false);
                Vertex(p1, false);
                Vertex(p1, true);
                glNormal3d(0, 0, 1);
                Vertex(p1, true);
                Vertex(p1, false);
                Vertex(p2, false);
                Vertex(p2, true);
                glEnd();
                EndPrimitiveRun();
            }
            if (ApplySideMaterial(state))
            {
                glBegin(GL_TRIANGLES);
                glNormal3d(-1, 0, 0);
                Vertex(p2, false);
                Vertex(p1, false);
                Vertex(p0, false);
                glNormal3d(1, 0, 0);
                Vertex(p0, true);
                Vertex(p1, true);
                Vertex(p2, true);
                glEnd();
                EndPrimitiveRun();
            }
            if (ApplyOutlineStyle(state))
            {
                for (const bool mirrored : {false, true})
                {
                    glBegin(GL_LINE_STRIP);
                    Vertex(p0, mirrored);
                    Vertex(p1, mirrored);
                    Vertex(p2, mirrored);
                    glEnd();
                    EndPrimitiveRun();
                }
                glBegin(GL_LINES);
                Vertex(p1, false);
                Vertex(p1, true);
                glEnd();
                EndPrimitiveRun();
            }
            glPopMatrix();
        }
        // The other side comes from a half turn, not from negated z, which keeps the winding
        // order.
        glRotated(180, 0, 1, 0);
    }
    glPopMatrix();
}

// ---- mesh tyres ----

void CMeshTyre::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
}

int CMeshTyre::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    PlaceMesh();
    GetMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    return 1;
}
