/*
 * Draws a part as copies of its flat shape clipped between the bend lines, and carries positions
 * through the same lines to build matrices. Drawing first makes sure of a flat display list, then
 * records a bent list that calls it once for a segment, so the two sets must be freed together.
 * Without bends both paths fall back to the plain part, except that an edit mode still draws by
 * segments. The collection pointer may be null, which counts as no bends.
 */
#include "framework/BendPart.h"

#include "framework/CmdUI.h"
#include "framework/DrawErrors.h"
#include "framework/DrawingBaseline.h"
#include "framework/GeneralBend.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/SharedGeometry.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

TV_IMPLEMENT_DYNAMIC(CBendPart, CPart)

CBendPart::CBendPart() : m_bends(std::make_unique<CBends>(this)) {}

// Without a model no collection is made, so m_bends stays null and its users have to test it.
CBendPart::CBendPart(CModel* model) : CPart(model)
{
    if (model)
        m_bends = std::make_unique<CBends>(this);
}

// m_bends stays null until SerializeBends brings a collection.
CBendPart::CBendPart(SNoBends) {}

CBendPart::~CBendPart()
{
    // While the model lives its queue frees the bent lists in the right
    // context; a model going as a whole leaves them to the document.
    if (m_model && CModel::IsLive(m_model))
        FreeLists(m_bentDisplayLists);
    m_bends.reset();
}

void CBendPart::Serialize(CArchive& ar)
{
    CPart::Serialize(ar);
}

void CBendPart::OnUpdateCopyBending(CCmdUI* ui)
{
    ui->Enable(true);
}

int CBendPart::HasBends()
{
    return m_bends && m_bends->GetCount() > 0 ? 1 : 0;
}

// The lines are made here and not in the constructor, where a virtual call would not yet reach the
// family's own CreateDefaultBends.
void CBendPart::Init(CModel* model, int holeCount)
{
    CPart::Init(model, holeCount);
    if (model)
        CreateDefaultBends();
}

void CBendPart::CreateDefaultBends()
{
    if (m_bends)
        m_bends->RemoveAll();
}

// The full diagonal, 5 for a length of 3 and a width of 4; it is 0 unless a family overrides the
// two measures.
double CBendPart::GetBoundingRadius()
{
    return std::hypot(GetLength(), GetWidth());
}

void CBendPart::SerializeBends(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_bends.get());
        return;
    }
    // The part owns what it reads, and a null record gives an empty collection. The owner is set
    // in both cases, because a bend finds its part through it.
    m_bends.reset(ar.ReadOwnedAs<CBends>());
    if (!m_bends)
        m_bends = std::make_unique<CBends>();
    m_bends->SetOwner(this);
}

void CBendPart::BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                            const CTriplet* rotation)
{
    if (!HasBends())
    {
        CPart::BuildMatrix(position, offset, out, rotation);
        return;
    }
    CMatrixStack stack;
    const CTriplet flat(position.x + offset.x, position.y + offset.y, position.z + offset.z);
    // All lines judge the same flat point, position plus offset before any rotation, and add their
    // turns to one stack in collection order.
    for (int i = 0; i < m_bends->GetCount(); ++i)
        m_bends->GetAt(i)->TransformPoint(flat, stack);
    // The rotation turns about the position and carries the offset with it, so these steps cannot
    // be swapped.
    stack.Translate(float(position.x), float(position.y), float(position.z));
    if (rotation)
    {
        stack.Rotate(float(rotation->x), 1, 0, 0);
        stack.Rotate(float(rotation->y), 0, 1, 0);
        stack.Rotate(float(rotation->z), 0, 0, 1);
    }
    stack.Translate(float(offset.x), float(offset.y), float(offset.z));
    stack.Get(out);
}

int CBendPart::DrawCached(CRenderState& state)
{
    SetDrawingBaseline();
    // A non-zero answer means there is nothing left to draw; otherwise a list may be open, and
    // EndDisplayList below has to be reached.
    if (BeginCachedDraw(state))
        return 1;
    // Nothing may leave an open list behind: the next compilation would nest.
    DrawRecordingErrors(
        [&]
        {
            if (!HasBends() && (state.m_viewFlags & CRenderState::kEditModeMask) == 0)
                DrawGeometry(state);
            else
                DrawSegments(state);
        });
    return EndDisplayList();
}

void CBendPart::DrawSegments(CRenderState& state)
{
    glPushMatrix();
    const int count = m_bends ? m_bends->GetCount() : 0;
    // The member is the loop counter so that code called for a segment can ask GetSegmentIndex.
    for (m_segmentIndex = 0; m_segmentIndex < count; ++m_segmentIndex)
    {
        CGeneralBend* line = m_bends->GetAt(m_segmentIndex);
        if (ApplyOutlineStyle(state))
            line->DrawLine(state);
        // The undrawn centre of a bend with an odd extra line count cuts nothing.
        if (line->IsLineDrawn())
            DrawClippedSegment(line->GetFootX(), line->GetFootY(), line->GetDirection(), line->GetLineAngle(),
                               state, 0);
    }
    // The last segment has no line to end it, so its foot is put out of reach and its angle is 0.
    // Two drawn lines thus give three segments.
    DrawClippedSegment(DBL_MAX, 0, 0, 0, state, 0);
    glPopMatrix();
}

int CBendPart::GetBentDisplayList(int drawState) const
{
    return drawState >= 0 && drawState < kDisplayListCount ? m_bentDisplayLists[drawState] : 0;
}

void CBendPart::Invalidate()
{
    CPart::Invalidate();
    FreeLists(m_bentDisplayLists);
}

int CBendPart::BeginCachedDraw(CRenderState& state)
{
    if (IsHidden(&state))
        return 1;
    const int drawState = GetDrawState(state);
    // The flat shape is tessellated once into its own list; every segment of
    // the bent shape calls it under its clip planes. Not while another list
    // compiles (GL cannot nest them), nor in the picking pass.
    CShapeKey key;
    if (GetDisplayList(drawState) == 0 && !IsCompilingList() && !(state.m_viewFlags & CRenderState::kPicking))
    {
        // Identical flat shapes share their tessellation.
        if (MakeSharedKey(state, drawState, kGeometryFlat, key))
            CompileShared(state, drawState, key, false, [this, &state] { CPart::DrawGeometry(state); });
        else if (const int list = NewDisplayList(drawState))
        {
            glNewList(GLuint(list), GL_COMPILE);
            DrawRecordingErrors([&] { CPart::DrawGeometry(state); });
            glEndList();
        }
    }
    return CallOrOpenList(state, m_bentDisplayLists, drawState);
}

int CBendPart::DrawGeometry(CRenderState& state)
{
    if (const int list = GetDisplayList(GetDrawState(state)))
    {
        // Inside an open list this records a call and not a copy, so the flat list must live as
        // long as the bent one.
        glCallList(GLuint(list));
        return 1;
    }
    return CPart::DrawGeometry(state);
}
