/*
 * Lets the mouse drag handles to move or turn the view's current unit, and sorts the objects hit
 * by a pick. A press on a handle captures the mouse and notes the point; each move projects the
 * frame's axes to the window, turns the mouse step into a distance or an angle and passes it to
 * the unit. The release either reports the change or drops the undo step that the first move
 * opened. The calls share m_handleMode, whose negative values mark a press that missed the
 * handles.
 */
#include "framework/SelectorOwner.h"

#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/RenderState.h"
#include "framework/Triplet.h"
#include "framework/View.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/ArchiveCollections.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

TV_IMPLEMENT_SERIAL(CSelectorOwner, CSelectableObject, kVersionableSchema)

IHandleClickSink* g_defineUnitDlg = nullptr;

namespace
{

// A window point as the drag measures it: relative to the frame's origin,
// y upwards.
struct SScreenAxes
{
    double originX = 0;
    double originY = 0;
    double alpha = 0;
    double lengthA = 0;
    // Lb sin(alpha - beta): zero when the second axis is seen end-on or
    // lies along the first.
    double crossDivisor = 0;

    // Projects the point at right angles onto A and answers in frame units: with A 50 pixels long
    // and alpha 0, a point 25 pixels right of the origin gives 0.5.
    double U(double x, double y) const
    {
        const double dx = x - originX;
        const double dy = originY - y;
        return (dx * std::cos(alpha) + dy * std::sin(alpha)) / lengthA;
    }
    // The divisor's sign makes the tip of B come out as -1, not 1, so angles built from U and V
    // run backwards; OnMouseMove therefore takes last minus now.
    double V(double x, double y) const
    {
        const double dx = x - originX;
        const double dy = originY - y;
        return (dy * std::cos(alpha) - dx * std::sin(alpha)) / crossDivisor;
    }
};

// The frame's axes used by a handle mode: A along which it moves, B across.
bool AxesOfMode(int mode, int& axisA, int& axisB)
{
    // A mode is a handle's type + 2. A turn uses the two axes across the one it turns about, so
    // mode 5, about x, takes y and z.
    switch (mode)
    {
    case 2:
    case 7:
        axisA = 0;
        axisB = 1;
        return true;
    case 3:
    case 5:
        axisA = 1;
        axisB = 2;
        return true;
    case 4:
    case 6:
        axisA = 2;
        axisB = 0;
        return true;
    default:
        return false;
    }
}

bool ProjectFramePoint(CView* view, const float frame[16], int axis, double& x, double& y)
{
    // The matrix is column-major, with its origin in elements 12 to 14. Axis -1 asks for that
    // origin, 0 to 2 for the tip of an axis.
    CTriplet point(frame[12], frame[13], frame[14]);
    if (axis >= 0)
    {
        point.x += frame[axis * 4];
        point.y += frame[axis * 4 + 1];
        point.z += frame[axis * 4 + 2];
    }
    return view->ProjectToWindow(point, x, y) && std::isfinite(x) && std::isfinite(y);
}

} // namespace

CSelectorOwner::~CSelectorOwner()
{
    DeleteSelectors();
}

void CSelectorOwner::Serialize(CArchive& ar)
{
    if (ar.IsFileArchive())
        return;
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_selectors);
        ar << m_lastPoint.x << m_lastPoint.y << m_dragged;
        return;
    }
    DeleteSelectors();
    ReadOwnedObjects(ar, m_selectors);
    // The handles are this object's whatever the record names.
    for (auto& selector : m_selectors)
        selector->SetOwner(this);
    ar >> m_lastPoint.x >> m_lastPoint.y >> m_dragged;
}

void CSelectorOwner::ToggleActiveSelector(CView* view)
{
    for (auto& selector : m_selectors)
        selector->ToggleIfActive(view);
}

void CSelectorOwner::DrawSelectors(CView* view)
{
    if (!view)
        return;
    float frame[16];
    GetSelectorFrame(view, frame);
    glPushMatrix();
    glMultMatrixf(frame);
    RenderSelectors(view->GetRenderState(), view);
    glPopMatrix();
}

void CSelectorOwner::OnSelectorCommand(CView*, int, uint32_t) {}

void CSelectorOwner::CreateSelectors(CView* view)
{
    DeleteSelectors();
    for (const SArrow& arrow : kArrows)
        m_selectors.push_back(std::make_unique<CSelector>(this, arrow.size, arrow.type, arrow.colour, 1));
    // Handle modes start at 2, so 1 means that no handle is grabbed yet.
    if (view)
        view->GetRenderState().m_handleMode = 1;
}

void CSelectorOwner::DeleteSelectors()
{
    m_selectors.clear();
}

int CSelectorOwner::RenderSelectors(CRenderState& state, CView* view)
{
    if (!state.AreHandlesVisible(view))
        return 0;
    for (auto& selector : m_selectors)
        selector->Draw(state);
    return 1;
}

void CSelectorOwner::EnableSelectors(CView*)
{
    for (auto& selector : m_selectors)
        selector->SetEnabled(1);
}

void CSelectorOwner::GetSelectorFrame(CView*, float out[16])
{
    SetIdentityF(out);
}

int CSelectorOwner::MoveCurrentUnit(CView* view, int kind, double amount, int axis)
{
    // The step goes to the view's current unit, which need not be this object. An answer of 0, for
    // no unit or a refused move, keeps the drag from counting as a change.
    CSelectorOwner* unit = view ? view->GetCurrentUnit() : nullptr;
    return unit && unit->Move(view, kind, amount, axis) ? 1 : 0;
}

int CSelectorOwner::OnMouseDown(CView* view, uint32_t flags, int x, int y)
{
    if (!view)
        return 0;
    for (auto& selector : m_selectors)
        if (selector->HitTest(view, flags, x, y))
        {
            view->CaptureMouse();
            m_lastPoint = {x, y};
            m_dragged = 0;
            return 1;
        }
    int& mode = view->GetRenderState().m_handleMode;
    // A negative mode stops OnMouseMove but keeps its size, so that Ctrl or the button's release
    // can bring it back: 3 becomes -3, and a second miss leaves it -3.
    mode = -std::abs(mode);
    return 0;
}

int CSelectorOwner::OnMouseMove(CView* view, uint32_t flags, int x, int y)
{
    if (!view)
        return 0;
    int& mode = view->GetRenderState().m_handleMode;
    if (flags & kMouseControlKey)
        mode = std::abs(mode);
    if (mode < 1 || !(flags & kMouseLeftButton) || !view->HasMouseCapture())
        return 0;

    int axisA = 0;
    int axisB = 0;
    const bool moving = AxesOfMode(mode, axisA, axisB);
    // Only a grabbed move or turn handle changes the model, so only then is
    // a step worth undoing.
    if (!m_dragged && moving)
    {
        m_movedInDrag = false;
        if (CDocumentLink* document = view->GetDocument())
            document->BeginUndoStep(kMovingStepId);
    }
    // Set for modes without axes too, so that the release is not taken for a click.
    m_dragged = 1;

    if (moving)
    {
        float frame[16];
        GetSelectorFrame(view, frame);
        double x0 = 0, y0 = 0, xa = 0, ya = 0, xb = 0, yb = 0;
        if (ProjectFramePoint(view, frame, -1, x0, y0) && ProjectFramePoint(view, frame, axisA, xa, ya) &&
            ProjectFramePoint(view, frame, axisB, xb, yb))
        {
            // Window y grows downwards, so the y differences are reversed to match the upward y of
            // SScreenAxes.
            const double ax = xa - x0, ay = y0 - ya;
            const double bx = xb - x0, by = y0 - yb;
            SScreenAxes axes;
            axes.originX = x0;
            axes.originY = y0;
            axes.alpha = std::atan2(ay, ax);
            axes.lengthA = std::hypot(ax, ay);
            axes.crossDivisor = std::hypot(bx, by) * std::sin(axes.alpha - std::atan2(by, bx));
            // An axis seen end-on has no length on screen: the step is
            // skipped rather than turned into an infinite move.
            if (mode <= 4)
            {
                if (axes.lengthA != 0)
                {
                    // Only the difference counts, so the unit does not jump to the mouse when
                    // grabbed: going from 0.5 to 0.75 moves it 0.25 along axis mode - 2.
                    const double last = axes.U(m_lastPoint.x, m_lastPoint.y);
                    const double now = axes.U(x, y);
                    const float delta = float(now - last);
                    if (now != last && std::isfinite(delta) &&
                        MoveCurrentUnit(view, CUnit::kTranslation, delta, mode - 2))
                        m_movedInDrag = true;
                }
            }
            else if (axes.lengthA != 0 && axes.crossDivisor != 0)
            {
                const double last =
                    std::atan2(axes.V(m_lastPoint.x, m_lastPoint.y), axes.U(m_lastPoint.x, m_lastPoint.y));
                const double now = std::atan2(axes.V(x, y), axes.U(x, y));
                double angle = (last - now) * 180.0 / std::numbers::pi;
                // atan2 jumps at 180 degrees: from 179 to -179 gives 358, which becomes -2, the
                // short way round.
                while (angle > 180.0)
                    angle -= 360.0;
                while (angle < -180.0)
                    angle += 360.0;
                // The limit holds for one mouse move; m_lastPoint still advances to the mouse, so
                // the part cut off is not carried over.
                angle = std::clamp(angle, -kMaxTurnPerMove, kMaxTurnPerMove);
                if (angle != 0 && std::isfinite(angle) &&
                    MoveCurrentUnit(view, CUnit::kRotation, angle, mode - 5))
                    m_movedInDrag = true;
            }
        }
    }
    view->Invalidate();
    m_lastPoint = {x, y};
    return 1;
}

int CSelectorOwner::OnMouseUp(CView* view, uint32_t, int, int)
{
    if (!view)
        return 0;
    int& mode = view->GetRenderState().m_handleMode;
    // The press took no handle: the mode gets its sign back for later and the release is left to
    // others.
    if (mode <= 0)
    {
        mode = std::abs(mode);
        return 0;
    }
    if (mode == 1)
        return 1;
    if (view->HasMouseCapture())
        view->ReleaseMouse();
    if (m_dragged)
    {
        view->Invalidate();
        CDocumentLink* document = view->GetDocument();
        if (!m_movedInDrag)
        {
            // A drag that moved nothing leaves no step to undo and no mark.
            // Only a move or turn handle's drag took a step.
            int axisA = 0;
            int axisB = 0;
            if (AxesOfMode(mode, axisA, axisB))
                if (document)
                    document->DropLastStep();
        }
        else if (document)
        {
            document->SetModifiedFlag(true);
            document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
        }
        m_movedInDrag = false;
        return 1;
    }
    // The mouse did not move between press and release, so this was a click on a handle, which the
    // sink may answer.
    if (g_defineUnitDlg)
        return g_defineUnitDlg->OnHandleClicked(view);
    return 1;
}

void CollectPickedObjects(CView* view, const uint32_t* buffer, size_t words, int hitCount,
                          std::vector<CSelectableObject*>& out)
{
    CModel* model = view ? view->GetModel() : nullptr;
    if (!model || !buffer)
        return;
    // Depths of the entries already in the list, side by side with it.
    std::vector<uint32_t> depths(out.size(), 0);
    size_t at = 0;
    // OpenGL reports a negative hit count when its selection buffer overflowed; records are then
    // read until the next one no longer fits.
    for (int hit = 0; hitCount < 0 || hit < hitCount; ++hit)
    {
        if (words < at + 3)
            break;
        // A record holds its name count, smallest and largest depth, then the names; the last name
        // is the id looked up.
        const uint32_t names = buffer[at];
        const uint32_t minDepth = buffer[at + 1];
        at += 3;
        // Comparing with the words left avoids the overflow that adding a huge count to at could
        // cause.
        if (names > words - at)
            break;
        at += names;
        if (names == 0)
            continue;
        CSelectableObject* object = model->FindObject(int32_t(buffer[at - 1]));
        if (!object)
            continue;
        // Nearest come first, and equal depths keep their hit order: a new 5 among 5 and 9 goes to
        // index 1. Entries the caller already had count as depth 0 and stay in front. The index is
        // taken before the insert makes place invalid.
        const auto place = std::upper_bound(depths.begin(), depths.end(), minDepth);
        const auto index = place - depths.begin();
        depths.insert(place, minDepth);
        out.insert(out.begin() + index, object);
    }
}
