/*
 * Models a sheet part with two end tabs and two side flanges, described flat and then folded along
 * four lines. Set-up creates the bends and eight flat hole positions; BuildMatrix carries a hole
 * through the folds, and DrawFlangedPieces draws the flat shape piece by piece through the same
 * ones. Both rely on the bend order set in CreateDefaultBends and on the two shared offset
 * methods, so holes and sheet stay aligned.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/DrawErrors.h"
#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "parts/strips/SheetSetUp.h"
#include <GL/gl.h>
#include <cfloat>
#include <cmath>
#include <exception>

TV_IMPLEMENT_SERIAL(C045a, CBendPart, kVersionableSchema)

C045a::C045a(CModel* model) : CBendPart(model)
{
    SetUpFlanged(model);
}

int C045a::GetCatalogueIndex()
{
    return 252;
}

double C045a::GetLength()
{
    return 2.0;
}

double C045a::GetThickness()
{
    return 0.024;
}

double C045a::GetWeight()
{
    return 7.0;
}

int C045a::HasExtraTransform()
{
    return 1;
}

CHole* C045a::GetReferenceHole()
{
    // Hole 3 lies at x -0.25, y 0 in the flat; the shift in ApplyExtraTransform cancels that
    // -0.25.
    return FindPartHole(*this, 3);
}

// Its bends are not stored: they are made again with the holes.
void C045a::PlaceHoles()
{
    CreateDefaultBends();
    int i = 0;
    // The rows hold 2, 4 and 2 holes, numbered 0-1, 2-5 and 6-7; the total must match the count
    // given to AddHoles.
    for (double y = -0.5; y <= 0.5; y += 0.5)
        for (double x = -0.75; x <= 0.75; x += 0.5)
            if (y == 0 || std::fabs(x) < 0.5)
                SetUpSheetHole(*this, i++, CTriplet(x, y, 0), CTriplet(0, 0, 0), 0, 0);
}

void C045a::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // Keep this order: other methods take bends 0 and 3 as the ends, 1 and 2 as the flanges.
    InsertFactoryBend(*this, 0, EndBendOffset(), 90);
    InsertFactoryBend(*this, 90, FlangeBendOffset(), -90);
    InsertFactoryBend(*this, 270, FlangeBendOffset(), -90);
    InsertFactoryBend(*this, 180, EndBendOffset(), 90);
}

// A middle section 1 by 1.5 with rounded corners and a round-ended tab on
// each end.
void C045a::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddCrossOutline(0.75, 0.5, 0.25, 0.5, GetThickness(), outline, normals);
}

void C045a::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.25f, 0, 0);
}

// The middle row goes through the two end bends; a side flange's hole
// through the turn of the middle section and its own flange's bends.
void C045a::BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                        const CTriplet* rotation)
{
    // Without all four bends the indices below would not be valid, so the base class places the
    // hole.
    if (!m_bends || m_bends->GetCount() < 4)
    {
        CBendPart::BuildMatrix(position, offset, out, rotation);
        return;
    }
    CMatrixStack stack;
    // The limit is about 0.267, so holes at y 0 go this way and those at y 0.5 or -0.5 the other.
    if (std::fabs(position.y) < FlangeBendOffset())
        for (int i = 0; i < m_bends->GetCount(); i += 3)
            m_bends->GetAt(i)->TransformPoint(position, stack);
    else
    {
        TurnToFlanges(stack);
        m_bends->GetAt(1)->TransformPoint(position, stack);
        m_bends->GetAt(2)->TransformPoint(position, stack);
    }
    stack.Translate(float(position.x), float(position.y), float(position.z));
    stack.Translate(float(offset.x), float(offset.y), float(offset.z));
    stack.Get(out);
}

int C045a::DrawCached(CRenderState& state)
{
    if (BeginCachedDraw(state))
        return 1;
    // Nothing may leave an open list behind: the next compilation would nest.
    DrawRecordingErrors([&] { DrawFlangedPieces(state); });
    return EndDisplayList();
}

void C045a::SetUpFlanged(CModel* model)
{
    // A null model leaves the part with no holes or bends from here.
    if (!model)
        return;
    TakeModelDefaults(model);
    // The holes must exist before PlaceHoles fills them by index.
    AddHoles(8);
    PlaceHoles();
    InitPlacement();
}

double C045a::EndBendOffset()
{
    // For thickness 0.024 this gives 0.012 * 1.4142 + 0.5, about 0.517.
    return GetThickness() / 2 * 1.4142135623730951 + 0.5;
}

double C045a::FlangeBendOffset()
{
    return GetThickness() / 2 * 1.4142135623730951 + 0.25;
}

void C045a::TurnToFlanges(CMatrixStack& stack)
{
    const float a = float(EndBendOffset());
    const float b = float(FlangeBendOffset());
    // Rotating between opposite shifts turns about a line, here x = -a; the y shifts around this
    // first turn cancel out.
    stack.Translate(-a, 0, 0);
    stack.Translate(0, -b, 0);
    stack.Rotate(-90, 0, 1, 0);
    stack.Translate(0, b, 0);
    stack.Translate(a, 0, 0);
    // The second turn is about y = -b and, being added later, acts on a point before the first.
    stack.Translate(0, -b, 0);
    stack.Rotate(90, 1, 0, 0);
    stack.Translate(0, b, 0);
}

void C045a::DrawFlangedPieces(CRenderState& state)
{
    if (!m_bends || m_bends->GetCount() < 4)
    {
        DrawGeometry(state);
        return;
    }
    const double a = EndBendOffset();
    const double b = FlangeBendOffset();
    // The middle section, turned by the -x end bend and mitred at its lines.
    glPushMatrix();
    glTranslated(-a, 0, 0);
    glRotated(-90, 0, 1, 0);
    glTranslated(a, 0, 0);
    double planes[4][4];
    // Each plane is tilted by 45 degrees, half of its 90 degree fold, so neighbouring pieces meet
    // in a mitre.
    MakeClipPlane(0, b, 90, -45, planes[0], -1);
    MakeClipPlane(0, -b, 270, -45, planes[1], -1);
    MakeClipPlane(a, 0, 0, 45, planes[2], -1);
    MakeClipPlane(-a, 0, 180, 45, planes[3], -1);
    for (int k = 0; k < 4; ++k)
    {
        // OpenGL fixes a plane with the modelview matrix current at this call, so it must be set
        // while the turn is in force.
        glClipPlane(GLenum(GL_CLIP_PLANE0 + k), planes[k]);
        glEnable(GLenum(GL_CLIP_PLANE0 + k));
    }
    DrawGeometry(state);
    // Left enabled, these planes would also cut the tabs and flanges drawn next.
    for (int k = 0; k < 4; ++k)
        glDisable(GLenum(GL_CLIP_PLANE0 + k));
    glPopMatrix();
    // The end tabs and the side flanges: each pair along its two lines, the
    // middle between them skipped.
    CMatrixStack flanges;
    TurnToFlanges(flanges);
    for (int pair = 0; pair < 2; ++pair)
    {
        glPushMatrix();
        // Flanges hang from the turned middle section, so only their pair needs its transform.
        if (pair == 1)
            glMultMatrixf(flanges.Top().data());
        CGeneralBend* first = m_bends->GetAt(pair == 0 ? 0 : 1);
        CGeneralBend* second = m_bends->GetAt(pair == 0 ? 3 : 2);
        DrawClippedSegment(first->GetFootX(), first->GetFootY(), first->GetDirection(), first->GetLineAngle(),
                           state, 0);
        state.m_viewFlags |= CRenderState::kClipOnly;
        DrawClippedSegment(second->GetFootX(), second->GetFootY(), second->GetDirection(),
                           second->GetLineAngle(), state, 0);
        // Cleared before the last call so that the piece beyond the second line is drawn.
        state.m_viewFlags &= ~CRenderState::kClipOnly;
        DrawClippedSegment(DBL_MAX, 0, 0, 0, state, 0);
        glPopMatrix();
    }
}
