/*
 * Models a large plate with a flange along each of its four sides. Four bend lines define the
 * shape, and their order in m_bends is relied on when drawing and when placing anything on the
 * plate. Drawing goes through a cached list and handles the panel, the end flanges and the side
 * flanges separately, because the bends cross rather than follow one another. BuildMatrix repeats
 * the same turns on the CPU, so the two must be changed together. With any other number of bends,
 * drawing and placement both fall back to simpler paths.
 */
#include "parts/plates/LargePlateCatalogue.h"

#include "framework/Bends.h"
#include "framework/GeneralBend.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/Wire.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

TV_IMPLEMENT_SERIAL(C236, CBendPart, kVersionableSchema)

C236::C236(CModel* model) : CBendPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // The panel has 25 columns of 7 holes, 175, and each end flange adds 6 entries, giving 187.
    AddHoles(187);
    C236::PlaceHoles();
    InitPlacement();
}

CHole* C236::GetReferenceHole()
{
    // Columns hold 7 entries, so 87 = 12 * 7 + 3 is the centre hole at x = 0, y = 0.
    return HoleOrNull(*this, 87);
}

void C236::CreateDefaultBends()
{
    // Sorted by signed offset: x = -a, y = -b, y = +b, x = +a.
    CBendPart::CreateDefaultBends();
    // Entries 0 and 3 must be the end lines and 1 and 2 the side lines, as the drawing code and
    // BuildMatrix address them by number.
    InsertBendLine(m_bends.get(), 0, EndLine(), 90);
    InsertBendLine(m_bends.get(), 90, SideLine(), 90);
    InsertBendLine(m_bends.get(), 270, SideLine(), 90);
    InsertBendLine(m_bends.get(), 180, EndLine(), 90);
}

void C236::PlaceHoles()
{
    CreateDefaultBends();
    size_t i = 0;
    for (double x = -6; x <= 6; x += 0.5)
        for (double y = -2.5; y <= 2.5; y += 0.5)
            if (std::fabs(y) != 1 && std::fabs(y) != 2)
                PlaceHole(*this, i++, x, y);
    // The end flanges, a slot at the middle of each with a round twin.
    for (double x : {-7.0, 7.0})
        for (double y = -1.5; y <= 1.5; y += 0.5)
        {
            if (std::fabs(y) == 1)
                continue;
            if (y == 0)
            {
                PlaceHole(*this, i, x, y, 0.25, 90);
                // The twin shares the slot's position, so it takes an entry of its own and i moves
                // on by two; the slots are entries 177 and 183.
                CopyHole(*this, i + 1, i);
                i += 2;
            }
            else
                PlaceHole(*this, i++, x, y);
        }
}

void C236::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // One quarter of the outline, from (7.25, 1.75) round to (6.25, 2.75); the two mirrors
    // complete it to 14.5 by 5.5 overall, with the corners between the flanges cut away.
    AddOutlineArc(7.0, 1.75, 0.25, t, 0, Radians(90), outline, normals, 0, 0);
    AddOutlinePoint(6.75 - t, 2.0, t, 0, 1, 0, outline, normals);
    AddOutlineArc(6.5, 2.0, 0.25 - t, t, 0, Radians(90), outline, normals, 0, 0);
    AddOutlinePoint(6.5, 2.25 - t, t, 1, 0, 0, outline, normals);
    AddOutlineArc(6.25, 2.5, 0.25, t, 0, Radians(90), outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, false);
    MirrorOutline(outline, normals, 0, true);
}

// The shifts along y cancel across the first turn, so this amounts to the panel's quarter turn
// about x = -a followed by another about y = -b. Drawing and BuildMatrix share it, which keeps
// parts attached to the side flanges in line with the drawn metal.
void C236::TurnToSideFlanges(CMatrixStack& stack)
{
    const float a = float(EndLine());
    const float b = float(SideLine());
    stack.Translate(-a, -b, 0);
    stack.Rotate(-90, 0, 1, 0);
    stack.Translate(0, b, 0);
    stack.Translate(a, 0, 0);
    stack.Translate(0, -b, 0);
    stack.Rotate(-90, 1, 0, 0);
    stack.Translate(0, b, 0);
}

void C236::DrawFlangePair(CRenderState& state, int first, int second)
{
    CGeneralBend* a = m_bends->GetAt(first);
    CGeneralBend* b = m_bends->GetAt(second);
    DrawClippedSegment(a->GetFootX(), a->GetFootY(), a->GetDirection(), a->GetLineAngle(), state, 0);
    // The panel between the two lines is drawn on its own, so the middle segment is passed with
    // kClipOnly. The flag lives in the shared state and has to be cleared before the last segment.
    state.m_viewFlags |= CRenderState::kClipOnly;
    DrawClippedSegment(b->GetFootX(), b->GetFootY(), b->GetDirection(), b->GetLineAngle(), state, 0);
    state.m_viewFlags &= ~CRenderState::kClipOnly;
    DrawClippedSegment(DBL_MAX, 0, 0, 0, state, 0);
}

int C236::DrawCached(CRenderState& state)
{
    return DrawIntoCachedList(*this, state, [&] { DrawPanelAndFlanges(state); });
}

void C236::DrawPanelAndFlanges(CRenderState& state)
{
    // The mitres and the numbered flange pairs assume exactly four bends, so any other set is
    // drawn without them.
    if (!m_bends || m_bends->GetCount() != 4)
    {
        DrawGeometry(state);
        return;
    }
    const double a = EndLine();
    const double b = SideLine();
    // The panel inside the four mitres.
    glPushMatrix();
    // Turns the panel a quarter turn about the line x = -a, which leaves the end flange beyond
    // that line where it is.
    glTranslated(-a, 0, 0);
    glRotated(-90, 0, 1, 0);
    glTranslated(a, 0, 0);
    const double mitres[4][3] = {{0, b, 90}, {0, -b, 270}, {a, 0, 0}, {-a, 0, 180}};
    for (int k = 0; k < 4; ++k)
    {
        double plane[4];
        MakeClipPlane(mitres[k][0], mitres[k][1], mitres[k][2], 45, plane, -1);
        // OpenGL fixes a clip plane with the modelview matrix current at this call, so the planes
        // must be set after the panel's turn.
        glClipPlane(GLenum(GL_CLIP_PLANE0 + k), plane);
        glEnable(GLenum(GL_CLIP_PLANE0 + k));
    }
    DrawGeometry(state);
    // Left enabled, the mitre planes would also cut the flanges drawn next.
    for (int k = 0; k < 4; ++k)
        glDisable(GLenum(GL_CLIP_PLANE0 + k));
    glPopMatrix();
    // The end flanges.
    glPushMatrix();
    DrawFlangePair(state, 0, 3);
    glPopMatrix();
    // The side flanges, beyond the panel's turn.
    glPushMatrix();
    CMatrixStack turn;
    TurnToSideFlanges(turn);
    float m[16];
    turn.Get(m);
    glMultMatrixf(m);
    DrawFlangePair(state, 1, 2);
    glPopMatrix();
}

void C236::BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                       const CTriplet* rotation)
{
    if (!m_bends || m_bends->GetCount() != 4)
    {
        CPart::BuildMatrix(position, offset, out, rotation);
        return;
    }
    // Computed on the CPU, so that no GL context is needed.
    CMatrixStack stack;
    // Points between the side lines lie on the panel or an end flange and follow the end bends;
    // those on or beyond a side line follow the side bends.
    if (std::fabs(position.y) < SideLine())
    {
        m_bends->GetAt(0)->TransformPoint(position, stack);
        m_bends->GetAt(3)->TransformPoint(position, stack);
    }
    else
    {
        TurnToSideFlanges(stack);
        m_bends->GetAt(1)->TransformPoint(position, stack);
        m_bends->GetAt(2)->TransformPoint(position, stack);
    }
    stack.Translate(float(position.x), float(position.y), float(position.z));
    if (rotation)
    {
        stack.Rotate(float(rotation->x), 1, 0, 0);
        stack.Rotate(float(rotation->y), 0, 1, 0);
        stack.Rotate(float(rotation->z), 0, 0, 1);
    }
    // Applied after the rotation, so the offset runs along the rotated axes.
    stack.Translate(float(offset.x), float(offset.y), float(offset.z));
    stack.Get(out);
}
