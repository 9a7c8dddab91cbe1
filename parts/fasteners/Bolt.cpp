/*
 * Draws a headed screw in two steps, the head below z = 0 and then the threaded shank above it. A
 * slotted head is first worked out as a list of rim points, and the faces and edges pick those
 * points by fixed index, so the walk that makes the list and the drawing that reads it must change
 * together.
 */
#include "parts/fasteners/Bolt.h"

#include "framework/Matrix.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CBolt, CScrew)

namespace
{

// The loop in BuildSlottedHead depends on how this value rounds. If 18 added steps came out above
// kFullTurn, the walk would end one point short and DrawSlottedHead would draw nothing.
constexpr double kSlotStep = 0.3490658503988659; // 20 degrees
constexpr double kFullTurn = 6.283185307179586;

void Vertex(const CPoint3& p)
{
    glVertex3dv(p.data());
}

} // namespace

void CBolt::BuildSlottedHead(double radius, double height, double slotDepth, SSlottedHead& out)
{
    // Emptied first because the walk only appends; leftovers would shift the fixed indices.
    out = SSlottedHead();
    // The walk pauses twice on each side of the slot to step down into it and
    // back up; the sum of 18 steps stays just below a full turn, so the last
    // point lands on 360 degrees and closes the rim (23 points).
    double a = 0.0;
    double z = -height;
    for (int k = 0; a <= kFullTurn; ++k)
    {
        const double c = std::cos(a);
        const double s = std::sin(a);
        out.top.push_back({radius * c, radius * s, z});
        out.base.push_back({radius * c, radius * s, 0.0});
        out.normals.push_back({c, s, 0.0});
        // Points 4 and 5 share 80 degrees, 6 and 7 share 100, 15 and 16 share 260, 17 and 18 share
        // 280. The slot thus runs along y, with its floor at points 5, 6, 16 and 17.
        if (k == 4 || k == 15)
            z = slotDepth - height;
        else if (k == 6 || k == 17)
            z = -height;
        else
            a += kSlotStep;
    }
}

void CBolt::DrawHead(CRenderState& state, double radius, double height, double slotDepth)
{
    if (slotDepth == 0.0)
        DrawPlainHead(state, radius, height);
    else
        DrawSlottedHead(state, radius, height, slotDepth);
}

void CBolt::DrawPlainHead(CRenderState& state, double radius, double height)
{
    // Turned over so that the head grows towards -z. Both end disks face out
    // of the head: the cylinder puts culling back as it found it, so a disk
    // facing inwards would be culled from outside.
    glPushMatrix();
    glRotated(180, 1, 0, 0);
    DrawDisk(state, 0, radius, 0, 0, 20, 0, 0);
    DrawCylinder(state, 0, radius, radius, height, 3, 1, 32, 1);
    glTranslated(0, 0, height);
    DrawDisk(state, 0, radius, 0, 1, 20, 0, 0);
    glPopMatrix();
}

void CBolt::DrawSlottedHead(CRenderState& state, double radius, double height, double slotDepth)
{
    SSlottedHead head;
    BuildSlottedHead(radius, height, slotDepth, head);
    const CPointArray& top = head.top;
    const CPointArray& base = head.base;
    // The faces below name points up to 22.
    if (top.size() < 23)
        return;

    if (ApplyMainMaterial(state))
    {
        // Points i and 22 - i mirror each other across the x axis, so the strip covers the face
        // from x = radius to the slot edge at 80 degrees.
        glBegin(GL_QUAD_STRIP);
        glNormal3d(0, 0, -1);
        for (int i = 0; i <= 4; ++i)
        {
            Vertex(top[size_t(i)]);
            Vertex(top[size_t(22 - i)]);
        }
        glEnd();
        CPart::EndPrimitiveRun();

        glBegin(GL_QUADS);
        glNormal3d(-1, 0, 0);
        Vertex(top[4]);
        Vertex(top[18]);
        Vertex(top[17]);
        Vertex(top[5]);
        glNormal3d(0, 0, -1);
        Vertex(top[5]);
        Vertex(top[17]);
        Vertex(top[16]);
        Vertex(top[6]);
        glNormal3d(1, 0, 0);
        Vertex(top[6]);
        Vertex(top[16]);
        Vertex(top[15]);
        Vertex(top[7]);
        glEnd();
        CPart::EndPrimitiveRun();

        glBegin(GL_QUAD_STRIP);
        glNormal3d(0, 0, -1);
        for (int i = 7; i <= 11; ++i)
        {
            Vertex(top[size_t(i)]);
            Vertex(top[size_t(22 - i)]);
        }
        glEnd();
        CPart::EndPrimitiveRun();

        glBegin(GL_POLYGON);
        glNormal3d(0, 0, 1);
        // Point 22 repeats point 0, so the polygon leaves it out, while the rim strip below needs
        // it to close.
        for (size_t i = 0; i < 22; ++i)
            Vertex(base[i]);
        glEnd();
        CPart::EndPrimitiveRun();

        glBegin(GL_QUAD_STRIP);
        for (size_t i = 0; i < 23; ++i)
        {
            glNormal3dv(head.normals[i].data());
            Vertex(base[i]);
            Vertex(top[i]);
        }
        glEnd();
        CPart::EndPrimitiveRun();
    }

    if (ApplyOutlineStyle(state))
    {
        glBegin(GL_LINE_LOOP);
        for (size_t i = 0; i < 22; ++i)
            Vertex(top[i]);
        glEnd();
        CPart::EndPrimitiveRun();
        if (!IsDrawnAsOutline(state))
        {
            glBegin(GL_LINES);
            for (size_t i = 4; i <= 7; ++i)
            {
                Vertex(top[i]);
                Vertex(top[22 - i]);
            }
            glEnd();
            CPart::EndPrimitiveRun();
            glBegin(GL_LINE_LOOP);
            for (size_t i = 0; i < 22; ++i)
                Vertex(base[i]);
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }
}

void CBolt::DrawShankThread(CRenderState& state, double z, double length, int closeFarEnd, int closeNearEnd)
{
    glPushMatrix();
    glTranslated(0, 0, z);
    DrawThread(state, kThreadCore, kThreadCrest, length, ThreadTurns(length), kThreadSegments, closeFarEnd,
               closeNearEnd, 0, 0);
    glPopMatrix();
}

int CBolt::DrawGeometry(CRenderState& state)
{
    DrawHead(state, GetHeadRadius(), GetHeadHeight(), GetHeadSlotDepth());
    DrawShankThread(state, 0, GetLength(), 1, 0);
    return 1;
}

void CBolt::ApplyExtraTransform(CMatrixStack& stack)
{
    // Head and shank reach from -height to length; with a length of 0.5 and the default height the
    // middle is (0.5 - 0.09375) / 2 = 0.203125.
    stack.Translate(0, 0, float((GetLength() - GetHeadHeight()) / 2));
}

double CBolt::GetBoundingRadius()
{
    // The diagonal of the head's diameter by the whole length, about 0.633 for the default head on
    // a shank of 0.5.
    return std::hypot(2 * GetHeadRadius(), GetHeadHeight() + GetLength());
}
