/*
 * Lets the user grab the coloured handles of a bend line and step the current bend. A press is
 * matched by the colour of the pixel under it; the handle hit is kept in static pointers shared by
 * all handles and captures the mouse until the button is released. Drags are measured against two
 * frame axes projected into the window. Key steps check selection, edit mode and current bend,
 * open an undo step, then run the command on the selected part.
 */
#include "framework/BendSelector.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Triplet.h"
#include "framework/View.h"
#include "model/Model.h"
#include "platform/Services.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(CBendSelector, CSelector, kVersionableSchema)

CBendSelector* CBendSelector::s_activeHandle = nullptr;
// Outlasts the release of the button, so keys passed on by CBend::OnHandleKey still reach the
// handle last grabbed.
CBendSelector* CBendSelector::s_bendAngleHandle = nullptr;
uint64_t CBendSelector::s_commandsRun = 0;

CBendSelector::CBendSelector(CGeneralBend* line) : CSelector(line, 0, 0, 0xFFFFFFFFu, 1) {}

// The static pointers do not own their handle, and handles are deleted whenever a bend rebuilds
// its selectors, so a dying handle must take itself out.
CBendSelector::~CBendSelector()
{
    if (s_activeHandle == this)
        s_activeHandle = nullptr;
    if (s_bendAngleHandle == this)
        s_bendAngleHandle = nullptr;
}

double CBendSelector::BendAngleStep(bool small)
{
    return GetStepSetting(small ? 1 : 0);
}

void CBendSelector::ClearGrabbedHandles()
{
    s_activeHandle = nullptr;
    s_bendAngleHandle = nullptr;
}

// Red is the lowest byte: 0x80 gives 0x80 for channel 0, 0x8000 for 1 and 0x800000 for higher
// ones.
uint32_t CBendSelector::ChannelColour(int channel, uint32_t byte)
{
    if (channel <= 0)
        return byte;
    return channel == 1 ? byte << 8 : byte << 16;
}

// Blue 0x40 gives 0x4000FF for channel 0 and 0x40FF00 for channel 1; higher channels keep the blue
// alone.
uint32_t CBendSelector::MarkerColour(int channel, uint32_t blue)
{
    uint32_t colour = (blue & 0xFF) << 16;
    if (channel <= 0)
        colour |= 0xFF;
    else if (channel == 1)
        colour |= 0xFF00;
    return colour;
}

CGeneralBend* CBendSelector::GetLine() const
{
    return static_cast<CGeneralBend*>(m_owner);
}

// A slave line answers through its master, and a bend that is not the model's current one gives
// null.
CBend* CBendSelector::GetCurrentMaster() const
{
    CGeneralBend* line = GetLine();
    CBend* bend = line ? line->GetMasterBend() : nullptr;
    return bend && bend->IsCurrent() ? bend : nullptr;
}

void CBendSelector::GetFrame(float out[16]) const
{
    if (CGeneralBend* line = GetLine())
        line->GetHandleFrame(out);
    else
        SetIdentityF(out);
}

int CBendSelector::Grab(CView* view, int x, int y)
{
    if (!view)
        return 0;
    const bool trueColour = view->IsTrueColour();
    // The test reads the screen, so a handle can be grabbed only where it is drawn and not covered
    // by another colour.
    if (!ColoursMatch(trueColour, view->ReadPixelColour(x, y), GetDisplayColour(trueColour)))
        return 0;
    s_activeHandle = this;
    // A new grab ends key stepping; GrabAngleHandle sets the pointer again after this call.
    s_bendAngleHandle = nullptr;
    view->CaptureMouse();
    m_lastX = x;
    m_lastY = y;
    m_dragging = 0;
    return 1;
}

int CBendSelector::HitTest(CView* view, uint32_t, int x, int y)
{
    // In Edit Bending a press goes to the picking.
    if (!view || (view->GetRenderState().m_viewFlags & 0x20))
        return 0;
    return Grab(view, x, y);
}

int CBendSelector::GrabAngleHandle(CView* view, uint32_t flags, int x, int y)
{
    // The qualified name bypasses overrides, so an override of HitTest can call this method
    // without endless recursion.
    if (!CBendSelector::HitTest(view, flags, x, y))
        return 0;
    // A same-coloured handle of another bend lets the press go on.
    if (!GetCurrentMaster())
        return 0;
    s_bendAngleHandle = this;
    return 1;
}

int CBendSelector::OnButtonUp(CView* view, uint32_t, int, int)
{
    if (view && view->HasMouseCapture())
        view->ReleaseMouse();
    // Only the active handle is let go; the angle handle stays for the keys.
    s_activeHandle = nullptr;
    m_dragging = 0;
    return 1;
}

bool CBendSelector::MayDrag(CView* view, uint32_t flags) const
{
    return view && view->HasMouseCapture() && (flags & kMouseLeftButton);
}

// Needs a view, which MayDrag has tested. The stored point becomes the start of the next move, so
// moves are measured piece by piece.
int CBendSelector::FinishDrag(CView* view, int x, int y)
{
    view->Invalidate();
    m_lastX = x;
    m_lastY = y;
    return 1;
}

bool CBendSelector::CanRunModelCommand(CView* view)
{
    CModel* model = view ? view->GetModel() : nullptr;
    auto* part = model ? dynamic_cast<CBendPart*>(model->GetFirstSelected(view)) : nullptr;
    if (!part || !part->GetBends())
        return false;
    const uint32_t bits = view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask;
    if (bits != 0x100 && bits != 0x200)
        return false;
    CBends* bends = part->GetBends();
    // The model's current bend may belong to another part, so it must be found among the lines of
    // the selected one.
    for (int i = 0; i < bends->GetCount(); ++i)
        if (bends->GetAt(i) == model->GetCurrentBend())
            return true;
    return false;
}

// Does not test the edit mode or the current bend; StepByKey does that through CanRunModelCommand
// first. The document is marked modified only after a non-zero answer.
int CBendSelector::RunModelCommand(CView* view, int code, double value)
{
    CModel* model = view ? view->GetModel() : nullptr;
    CPart* part = model ? model->GetFirstSelected(view) : nullptr;
    if (!part)
        return 0;
    const int answer = part->RunBendCommand(code, float(value), view, nullptr);
    if (answer)
    {
        ++s_commandsRun;
        model->MarkRedraw();
        if (CDocumentLink* document = view->GetDocument())
            document->SetModifiedFlag(true);
    }
    return answer;
}

int CBendSelector::StepByKey(CView* view, int code, double value)
{
    if (value == 0 || !CanRunModelCommand(view))
        return 0;
    CDocumentLink* document = view->GetDocument();
    if (document)
        document->BeginUndoStep(kMovingStepId);
    // The undo step has to be open before the change. If the command fails, the step is dropped so
    // that no empty one stays behind.
    if (RunModelCommand(view, code, value) != 1)
    {
        if (document)
            document->DropLastStep();
        return 0;
    }
    view->Invalidate();
    return 1;
}

// The share of axis A covered by the point, with window y turned upwards: origin (100, 100) and a
// tip at (150, 100) give 0.5 for (125, 100). lengthA must not be 0.
double CBendSelector::SDragFrame::U(double x, double y) const
{
    const double dx = x - originX;
    const double dy = originY - y;
    return (dx * std::cos(alpha) + dy * std::sin(alpha)) / lengthA;
}

// Radians from axis A. The divisor has the sine of alpha minus beta, so the tip of B always gives
// v = -1 and angles towards B are negative: with B at right angles to A its tip gives -pi/2.
double CBendSelector::SDragFrame::Theta(double x, double y) const
{
    const double dx = x - originX;
    const double dy = originY - y;
    const double v = (dy * std::cos(alpha) - dx * std::sin(alpha)) / divisor;
    return std::atan2(v, U(x, y));
}

CBendSelector::SDragFrame CBendSelector::MakeDragFrame(CView* view, const float f[16], int axisA, int axisB)
{
    // The frame is stored by columns: the origin is in f[12] to f[14] and axis k starts at f[k *
    // 4]. A negative axis gives the origin alone.
    auto point = [f](int axis)
    {
        CTriplet p(f[12], f[13], f[14]);
        if (axis >= 0)
        {
            p.x += f[axis * 4];
            p.y += f[axis * 4 + 1];
            p.z += f[axis * 4 + 2];
        }
        return p;
    };
    double ox = 0, oy = 0, ax = 0, ay = 0, bx = 0, by = 0;
    view->ProjectToWindow(point(-1), ox, oy);
    view->ProjectToWindow(point(axisA), ax, ay);
    view->ProjectToWindow(point(axisB), bx, by);
    SDragFrame frame;
    frame.originX = ox;
    frame.originY = oy;
    frame.alpha = std::atan2(oy - ay, ax - ox);
    const double beta = std::atan2(oy - by, bx - ox);
    frame.lengthA = std::hypot(ax - ox, oy - ay);
    frame.divisor = std::hypot(bx - ox, oy - by) * std::sin(frame.alpha - beta);
    return frame;
}

void CBendSelector::DrawSphere(CRenderState& state, double radius)
{
    // Lighting would shade the sphere, and Grab compares the pixel with the plain display colour.
    const int lighting = state.SetLighting(0);
    float saved[4];
    glGetFloatv(GL_CURRENT_COLOR, saved);
    const uint32_t colour = GetDisplayColour(true);
    glColor3ub(GLubyte(colour & 0xFF), GLubyte((colour >> 8) & 0xFF), GLubyte((colour >> 16) & 0xFF));
    float frame[16];
    GetFrame(frame);
    glPushMatrix();
    glMultMatrixf(frame);
    ::DrawSphere(radius, 8, 8);
    glPopMatrix();
    glColor4fv(saved);
    state.SetLighting(lighting ? 1 : 1);
}
