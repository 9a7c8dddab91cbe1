/*
 * Shows a document's model through OpenGL and turns mouse, wheel and key input into selection,
 * editing and camera changes. Zoom and pan are folded at once into the stored projection, while
 * turns and moves wait as pending values until ApplyCamera merges them into the stored modelview
 * during a paint or a projection. Input handlers mostly change m_renderState and ask for a
 * repaint, and RenderScene draws from that state. While a pasted or merged model is being placed,
 * mouse and wheel input goes to that model instead. The view holds bare pointers into the
 * document, so DetachDocument must run before the document goes.
 */
#include "app/TolvaneView.h"

#include "app/AppDocument.h"
#include "app/AppResources.h"
#include "app/MainFrame.h"
#include "app/ResidentMemory.h"
#include "app/WaitCursor.h"
#include "framework/BendSelector.h"
#include "framework/Catalogue.h"
#include "framework/DrawErrors.h"
#include "framework/Geometry.h"
#include "framework/MatrixChecks.h"
#include "framework/Part.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"
#include "model/ViewStack.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

// The modes that exclude one another: ToggleInteractionMode uses this mask to clear the others
// when one is switched.
constexpr uint32_t kInteractionModes =
    CRenderState::kZoomMode | CRenderState::kCentreMode | CRenderState::kRotateSceneMode;

// Shared by the views of the program, so that several failing frames, in one view or in many, lead
// to one pending report.
bool g_drawErrorReportPending = false;

} // namespace

// The settings and the link to the document come before the viewpoint, because applying the
// default viewpoint reads the document's list. Without such a viewpoint the camera is reset.
CTolvaneView::CTolvaneView(CAppDocument* document, QWidget* parent)
    : CGLView(parent), m_document(document), m_viewStack(std::make_unique<CViewStack>(this, kHistoryCapacity))
{
    SetIdentityD(m_renderState.m_projection);
    SetIdentityF(m_renderState.m_modelView);
    m_renderState.m_modelView[14] = -40;
    ToggleInteractionMode(CRenderState::kRotateSceneMode);
    ReadSettings();
    if (m_document)
    {
        Document()->AddView(this);
        // The document's screen context frees the lists the views compile.
        Document()->CreateGLContext(IDocumentHost::kScreenContext, nullptr);
    }
    // A model of several blocks: the user first chooses which to see.
    if (m_document && m_document->Model() && m_document->Model()->GetBlockCount() > 1)
        QTimer::singleShot(0, this, &CTolvaneView::OnBlocks);
    if (!ApplyDefaultViewpoint())
        ResetCamera();
    // A hook of the start-up benchmark: the program ends as soon as the
    // first picture of a document is on the screen. With "frames" it first
    // paints once more and says how long the first paint (compiling the
    // lists) and the warm one took.
    const QByteArray hook = m_document ? qgetenv("TOLVANE_EXIT_AFTER_FIRST_FRAME") : QByteArray();
    // The hook counts full paints, as frames are also swapped when nothing of the document was
    // drawn. In the timed form the first full paint is noted and repaints are requested until the
    // count changes, which makes the second figure a warm paint.
    if (!hook.isEmpty())
    {
        const bool timed = hook == "frames";
        TimePaints(timed);
        connect(this, &QOpenGLWidget::frameSwapped, this,
                [this, timed, firstMs = -1.0, firstPaints = 0]() mutable
                {
                    if (FullPaints() == 0)
                        return;
                    if (timed && (firstMs < 0 || FullPaints() == firstPaints))
                    {
                        if (firstMs < 0)
                        {
                            firstMs = LastPaintMilliseconds();
                            firstPaints = FullPaints();
                        }
                        update();
                        return;
                    }
                    if (timed)
                        std::printf("first paint %.3f ms\nwarm paint %.3f ms\n", firstMs,
                                    LastPaintMilliseconds());
                    std::printf("resident %ld kB\n", ResidentKilobytes());
                    std::fputs("first frame\n", stdout);
                    // _Exit runs no destructors and need not flush the streams, so the output is
                    // flushed by hand first. WriteSettings does not run on this way out.
                    std::fflush(stdout);
                    std::_Exit(0);
                });
    }
}

CTolvaneView::~CTolvaneView()
{
    // Settings are saved from m_renderState, which outlives the document link, so this also works
    // for a view that was detached earlier.
    WriteSettings();
    DetachDocument();
}

CTolvaneDoc* CTolvaneView::Document() const
{
    return m_document ? &m_document->Doc() : nullptr;
}

// Drops what points into the document: the current unit, the pivot hole and the sets of selected,
// hidden and transparent things. A second call returns at once, so the document may detach the
// view before the destructor does.
void CTolvaneView::DetachDocument()
{
    if (!m_document)
        return;
    // RemoveView must come before m_document is cleared, since Document() returns null afterwards.
    Document()->RemoveView(this);
    m_document = nullptr;
    m_currentUnit = nullptr;
    m_tempUnit.reset();
    m_pivotHole = nullptr;
    m_renderState.m_selected.clear();
    m_renderState.m_hidden.clear();
    m_renderState.m_transparent.clear();
    m_renderState.m_hiddenBlocks.clear();
}

const CModel* CTolvaneView::Model() const
{
    return m_document ? m_document->Model() : nullptr;
}

// ---- settings ----

void CTolvaneView::ReadSettings()
{
    CRenderState& state = m_renderState;
    state.m_viewFlags =
        (state.m_viewFlags & ~0xFu) | (uint32_t(CProfileTable::GetInt(EProfileValue::rendering)) & 7);
    // Fast Drawing is kept twice, as a setting and as a bit in m_viewFlags. The end of this method
    // brings the bit into line with the setting, as ToggleFastDrawing does after a change.
    state.m_fastDrawing = CProfileTable::GetInt(EProfileValue::wireframe);
    state.m_showBackground = CProfileTable::GetInt(EProfileValue::background);
    state.m_backgroundColour = CProfileTable::GetInt(EProfileValue::backgroundColour);
    state.m_autoHideArrows = CProfileTable::GetInt(EProfileValue::autoHideArrows);
    state.m_showEngagements = CProfileTable::GetInt(EProfileValue::engagements);
    if (CProfileTable::GetInt(EProfileValue::outline) != 0)
        state.m_viewFlags |= CRenderState::kOutlineTransparent;
    if (state.m_fastDrawing)
        state.m_viewFlags |= CRenderState::kFastDrawing;
    else
        state.m_viewFlags &= ~CRenderState::kFastDrawing;
}

void CTolvaneView::WriteSettings() const
{
    // Without a profile service there is nowhere to write, and the settings of this view are
    // dropped.
    if (!Services().profile)
        return;
    const CRenderState& state = m_renderState;
    CProfileTable::SetInt(EProfileValue::rendering, int32_t(state.m_viewFlags & 7));
    CProfileTable::SetInt(EProfileValue::wireframe, state.m_fastDrawing);
    CProfileTable::SetInt(EProfileValue::background, state.m_showBackground);
    CProfileTable::SetInt(EProfileValue::backgroundColour, state.m_backgroundColour);
    CProfileTable::SetInt(EProfileValue::autoHideArrows, state.m_autoHideArrows);
    CProfileTable::SetInt(EProfileValue::engagements, state.m_showEngagements);
    CProfileTable::SetInt(EProfileValue::outline, int32_t((state.m_viewFlags >> 23) & 1));
}

// ---- CView ----

CModel* CTolvaneView::GetModel()
{
    return m_document ? m_document->Model() : nullptr;
}

CDocumentLink* CTolvaneView::GetDocument()
{
    return Document();
}

// The stored pointer is checked against the model at each call, so callers should ask here rather
// than keep the unit. The temporary unit is let through before that check because the view owns it
// and it need not be in the model.
CUnit* CTolvaneView::GetCurrentUnit()
{
    if (!m_currentUnit || m_currentUnit == m_tempUnit.get())
        return m_currentUnit;
    // A unit the model no longer holds is never followed.
    const CModel* model = Model();
    if (!model || !model->GetUnits() || !model->GetUnits()->Contains(m_currentUnit))
        m_currentUnit = nullptr;
    return m_currentUnit;
}

void CTolvaneView::SetCurrentUnit(CUnit* unit)
{
    m_currentUnit = unit;
    if (unit)
    {
        // The handle mode is derived from the unit's motion, rotation before translation: rotation
        // axis 1 gives 6, translation axis 1 gives 3, and a unit with neither gives 0. With a null
        // unit the previous mode stays.
        int& mode = m_renderState.m_handleMode;
        if (int axis = unit->GetMotionAxis(CUnit::kRotation); axis != -1)
            mode = 5 + axis;
        else if (int move = unit->GetMotionAxis(CUnit::kTranslation); move != -1)
            mode = 2 + move;
        else
            mode = 0;
    }
    setFocus(Qt::OtherFocusReason);
    g_modelBarDirty = true;
}

// Takes ownership of the unit and destroys the one held before. Passing the unit already held does
// nothing, which keeps reset from deleting it.
void CTolvaneView::SetTemporaryUnit(CUnit* unit)
{
    if (m_tempUnit.get() == unit)
        return;
    // The current unit may be the temporary one about to be destroyed, so the pointer is cleared
    // first.
    if (m_currentUnit && m_currentUnit == m_tempUnit.get())
        m_currentUnit = nullptr;
    m_tempUnit.reset(unit);
}

void CTolvaneView::DeleteTemporaryUnit()
{
    SetTemporaryUnit(nullptr);
}

// Reads the colour at a device pixel, with y counted from the top, and packs it with red in the
// lowest byte: pure red gives 0x0000FF and pure blue 0xFF0000. If the context cannot be used, the
// result stays black.
uint32_t CTolvaneView::ReadPixelColour(int x, int y)
{
    uint8_t rgb[3] = {0, 0, 0};
    const int height = DeviceHeight();
    WithContext(
        [&]
        {
            // The handles are matched against what the view shows now: a
            // change since the last paint (a handle that appeared, a mode
            // that switched) is drawn first, once per press.
            if (m_frameStale || m_pictureOwed)
            {
                RenderScene();
                m_frameStale = false;
                m_pictureOwed = false;
            }
            // The widget's framebuffer holds the frame; row 0 is its bottom.
            glReadPixels(x, height - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        });
    return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
}

// With no screen known the answer is true; otherwise 24 bits of depth or more are needed.
bool CTolvaneView::IsTrueColour()
{
    const QScreen* shown = screen();
    return !shown || shown->depth() >= 24;
}

// Builds the same matrices as a screen frame, so that projected points agree with the picture. It
// needs a current context and is not a pure query: ApplyCamera merges the pending turns and moves
// into the stored camera and clears them.
void CTolvaneView::LoadViewMatrices(int width, int height, double projection[16], double modelView[16])
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(m_renderState.m_projection);
    SetupFrustum(width, height);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ApplyCamera();
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
}

// Window coordinates are truncated to whole pixels and y is flipped to count from the top: in a
// window 600 high, a GL height of 150.7 gives y = 450. On a false return x and y hold nothing
// usable.
bool CTolvaneView::ProjectToWindow(const CTriplet& point, double& x, double& y)
{
    const int width = DeviceWidth();
    const int height = DeviceHeight();
    bool projected = false;
    WithContext(
        [&]
        {
            const GLint viewport[4] = {0, 0, width, height};
            GLdouble projection[16];
            GLdouble modelView[16];
            LoadViewMatrices(width, height, projection, modelView);
            GLdouble wx = 0, wy = 0, wz = 0;
            projected = gluProject(point.x, point.y, point.z, modelView, projection, viewport, &wx, &wy,
                                   &wz) == GL_TRUE;
            x = double(int(wx));
            y = double(height - int(wy));
        });
    return projected;
}

// A pixel is a whole line of points in the model, so m_insertionDepth picks the one wanted: 0 is
// the near plane and 1 the far plane. The flip of y matches ProjectToWindow.
bool CTolvaneView::WindowToModel(int x, int y, CTriplet& out)
{
    const int width = DeviceWidth();
    const int height = DeviceHeight();
    bool unprojected = false;
    WithContext(
        [&]
        {
            const GLint viewport[4] = {0, 0, width, height};
            GLdouble projection[16];
            GLdouble modelView[16];
            LoadViewMatrices(width, height, projection, modelView);
            unprojected = gluUnProject(x, height - y, m_insertionDepth, modelView, projection, viewport,
                                       &out.x, &out.y, &out.z) == GL_TRUE;
        });
    return unprojected;
}

bool CTolvaneView::MakeContextCurrent()
{
    QOpenGLContext* own = context();
    if (!own || !own->isValid())
        return false;
    makeCurrent();
    return true;
}

// The answer comes from the main frame that holds this view; in any other window it is -1.
int CTolvaneView::GetChosenPartKind()
{
    auto* frame = qobject_cast<CMainFrame*>(window());
    return frame ? frame->GetChosenPartKind() : -1;
}

void CTolvaneView::Invalidate(bool)
{
    update();
}

// ---- document updates ----

void CTolvaneView::OnUpdate(CView* sender, int32_t hint, CObject* object)
{
    // A unit that goes away leaves every view, the sender's too.
    if (object && object == static_cast<CObject*>(m_currentUnit))
        m_currentUnit = nullptr;
    // The model moved as a whole: the camera and its history follow it, so
    // that the picture stays where it was. The command redraws.
    if (hint == CModel::kHintModelMoved)
    {
        if (const auto* moved = dynamic_cast<const CModel::CMoveHint*>(object))
        {
            // The new camera goes through a local copy and is taken over only when bounded, so a
            // bad move cannot spoil the stored one. The cameras in the history get the same move,
            // or going back would show the model displaced.
            float camera[16];
            MultiplyMatrices(m_renderState.m_modelView, moved->m_matrix, camera);
            if (IsBoundedMatrix(camera, FLT_MAX))
                std::copy(camera, camera + 16, m_renderState.m_modelView);
            m_viewStack->TransformAll(moved->m_matrix);
        }
        return;
    }
    // The sender has dealt with its own change, so the rest is for the other views.
    if (sender == this)
        return;
    switch (hint)
    {
    case CDocumentLink::kHintBlockDeleted:
        // The render state holds pointers to blocks and parts, so a deleted object must be
        // forgotten before the repaint requested below.
        m_renderState.Forget(static_cast<const CBlock*>(object));
        break;
    case CDocumentLink::kHintPartDeleted:
        m_renderState.Forget(static_cast<const CPart*>(object));
        break;
    default:
        break;
    }
    update();
}

void CTolvaneView::OnViewStateRestored()
{
    g_modelBarDirty = true;
    // The restored model has units of its own: the panel's lists name the old ones.
    g_motionBarDirty = true;
    update();
}

// ---- camera ----

void CTolvaneView::PushCamera()
{
    m_viewStack->PushCurrent();
}

// Answers whether the document had a viewpoint under the default name. If not, the present camera
// goes into the history and the caller is left to reset it, so the reset can be undone with the
// previous viewpoint.
bool CTolvaneView::ApplyDefaultViewpoint()
{
    const CTolvaneDoc* document = Document();
    const std::u16string name(LoadString(Str::defaultViewpointName));
    if (document && document->GetViewPoints() &&
        document->GetViewPoints()->Apply(name, this, m_viewStack.get()))
    {
        update();
        return true;
    }
    PushCamera();
    return false;
}

bool CTolvaneView::ResetCamera()
{
    CRenderState& state = m_renderState;
    // The pending turns are dropped, and the distance is left as a pending move: ApplyCamera
    // translates by its negative, which puts the model 80 units down the view axis.
    state.m_pendingRotX = state.m_pendingRotY = state.m_pendingRotZ = 0;
    state.m_pendingMoveX = state.m_pendingMoveY = 0;
    state.m_pendingMoveZ = 80;
    SetIdentityD(state.m_projection);
    SetIdentityF(state.m_modelView);
    update();
    return true;
}

// Turns the scene about the model's pivot as it appears on the screen, from the last mouse point
// to the new one. The caller moves m_lastPoint on afterwards, so each call covers one step of the
// drag.
void CTolvaneView::TrackballRotate(int x, int y)
{
    CModel* model = GetModel();
    if (!model)
        return;
    CTriplet pivot;
    model->GetPivotPoint(this, pivot);
    double px = 0, py = 0;
    // Projecting also applies the turn of the step before.
    if (!ProjectToWindow(pivot, px, py))
        return;
    const STrackballTurn turn = ComputeTrackballTurn(int(px), int(py), m_lastPoint.x(), m_lastPoint.y(), x, y,
                                                     DeviceWidth(), DeviceHeight());
    // Assigned, not added: the previous step is already in the camera, because ProjectToWindow has
    // just merged it.
    m_renderState.m_pendingRotX = float(turn.rotX);
    m_renderState.m_pendingRotY = float(turn.rotY);
    m_renderState.m_pendingRotZ = float(turn.rotZ);
}

// The band is the part of the window that is to fill it next: one smaller than the window zooms
// in, a larger one zooms out, and a shifted one pans.
void CTolvaneView::FoldBand(const SViewRect& band)
{
    FoldBandIntoProjection(m_renderState.m_projection, band, DeviceWidth(), DeviceHeight());
    update();
}

// A negative percentage zooms in. In a window of 800 by 600, -10 moves the sides in by 80 and 60
// pixels and leaves a band of 640 by 480, which then fills the window. With noHistory no camera is
// recorded, as for the steps of a slider drag.
void CTolvaneView::ZoomByPercent(int percent, bool noHistory)
{
    const SViewRect client = ClientRect();
    // In 64 bits and bounded: no wheel or slider value wraps round, and the
    // band's sides stay far inside int.
    static constexpr int64_t kMaxInflation = int64_t(1) << 24;
    const auto inflation = [percent](int extent)
    { return int(std::clamp(int64_t(extent) * percent / 100, -kMaxInflation, kMaxInflation)); };
    const SViewRect band = client.Inflated(inflation(client.right), inflation(client.bottom));
    if (!noHistory)
        PushCamera();
    FoldBand(band);
    // One zoom leaves Zoom mode off, even when the user had chosen it.
    m_renderState.m_viewFlags &= ~CRenderState::kZoomMode;
    m_bandRect = {};
    UpdateCursor();
}

void CTolvaneView::PanBy(const SViewRect& rect, bool tracking)
{
    // A pan step made while tracking records no camera, so a drag does not fill the history with
    // its steps.
    if (!tracking)
        PushCamera();
    FoldBand(rect);
    m_renderState.m_viewFlags &= ~CRenderState::kZoomMode;
    m_bandRect = {};
    UpdateCursor();
}

// Merges the pending turns and moves into the stored modelview and leaves the result loaded in GL.
// It needs a current context. The pending values are cleared at the end, so a second call without
// new input leaves the camera as it is.
void CTolvaneView::ApplyCamera()
{
    CRenderState& state = m_renderState;
    CModel* model = GetModel();
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(state.m_modelView);
    if (model)
        model->ApplyPivotFrame(this, true);
    // GL applies the last call to the points first: they are turned about z, then y, then x, and
    // moved after that. The pending steps stand between the two ApplyPivotFrame calls, so they act
    // in the pivot's frame.
    glTranslated(-state.m_pendingMoveX, -state.m_pendingMoveY, -state.m_pendingMoveZ);
    glRotated(state.m_pendingRotX, 1, 0, 0);
    glRotated(state.m_pendingRotY, 0, 1, 0);
    glRotated(state.m_pendingRotZ, 0, 0, 1);
    if (model)
        model->ApplyPivotFrame(this, false);
    // The camera is kept only while it is finite: one NaN would stay in it
    // for good and blank every later frame.
    float camera[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, camera);
    if (IsBoundedMatrix(camera, FLT_MAX))
        std::copy(camera, camera + 16, state.m_modelView);
    else
        glLoadMatrixf(state.m_modelView);
    // Cleared even when the result was refused; otherwise the same bad step would be tried again
    // in the next frame.
    state.m_pendingRotX = state.m_pendingRotY = state.m_pendingRotZ = 0;
    state.m_pendingMoveX = state.m_pendingMoveY = state.m_pendingMoveZ = 0;
}

// ---- display settings and modes ----

void CTolvaneView::SetRenderMode(uint32_t mode)
{
    // Only the mode's own bits change: Fast Drawing and the rest stay.
    m_renderState.m_viewFlags = (m_renderState.m_viewFlags & ~(~mode & 7u)) | (mode & 7u);
    update();
}

void CTolvaneView::ToggleFastDrawing()
{
    CRenderState& state = m_renderState;
    state.m_fastDrawing = state.m_fastDrawing ? 0 : 1;
    if (state.m_fastDrawing)
        state.m_viewFlags |= CRenderState::kFastDrawing;
    else
        state.m_viewFlags &= ~CRenderState::kFastDrawing;
    update();
}

void CTolvaneView::ToggleOutlinedTransparent()
{
    m_renderState.m_viewFlags ^= CRenderState::kOutlineTransparent;
    update();
}

void CTolvaneView::ToggleBackground()
{
    m_renderState.m_showBackground = m_renderState.m_showBackground ? 0 : 1;
    update();
}

void CTolvaneView::ToggleAutoHideArrows()
{
    m_renderState.m_autoHideArrows = m_renderState.m_autoHideArrows ? 0 : 1;
}

void CTolvaneView::ToggleEngagements()
{
    m_renderState.m_showEngagements = m_renderState.m_showEngagements ? 0 : 1;
    update();
}

void CTolvaneView::ToggleInteractionMode(uint32_t flag)
{
    // Clears the other interaction modes and flips the given one. Choosing a mode that is already
    // on therefore leaves none, and choosing another one switches to it.
    uint32_t& flags = m_renderState.m_viewFlags;
    flags = (flags & ~(kInteractionModes & ~flag)) ^ flag;
    UpdateCursor();
}

void CTolvaneView::OnDefaultViewpoint()
{
    if (!ApplyDefaultViewpoint())
        ResetCamera();
}

void CTolvaneView::OnSetDefaultViewpoint()
{
    CTolvaneDoc* document = Document();
    if (!document || !document->GetViewPoints())
        return;
    // Saved under the same resource string that ApplyDefaultViewpoint looks up. The viewpoint
    // belongs to the document, which is why the document counts as modified.
    document->GetViewPoints()->Save(std::u16string(LoadString(Str::defaultViewpointName)), this);
    document->SetModifiedFlag(true);
}

void CTolvaneView::OnPreviousViewpoint()
{
    m_viewStack->Previous();
    update();
}

void CTolvaneView::OnNextViewpoint()
{
    m_viewStack->Next();
    update();
}

void CTolvaneView::UpdateCursor()
{
    const uint32_t flags = m_renderState.m_viewFlags;
    // The order matches the press handler for zoom but is otherwise free, as the toggle leaves no
    // more than one mode on.
    if (flags & CRenderState::kZoomMode)
        setCursor(LoadCursor(CursorId::zoom));
    else if (flags & CRenderState::kCentreMode)
        setCursor(LoadCursor(CursorId::centre));
    else if (flags & CRenderState::kRotateSceneMode)
        setCursor(LoadCursor(CursorId::rotate));
    else
        unsetCursor();
}

// ---- what the bars ask ----

CPart* CTolvaneView::SingleSelected() const
{
    auto* self = const_cast<CTolvaneView*>(this);
    CModel* model = self->GetModel();
    if (!model || model->CountSelected(self) != 1)
        return nullptr;
    return model->GetFirstSelected(self);
}

int CTolvaneView::PartCount() const
{
    const CModel* model = Model();
    return model ? int(model->GetPartCount()) : 0;
}

QString CTolvaneView::PartPaneText() const
{
    CPart* part = SingleSelected();
    return part ? ToQString(GetCatalogueText(part->GetMasterCatalogueIndex(), 4)) : QString();
}

QString CTolvaneView::BlockPaneText() const
{
    CPart* part = SingleSelected();
    return part ? ToQString(part->GetBlockName()) : QString();
}

int32_t CTolvaneView::StatusMessageId() const
{
    CPart* part = SingleSelected();
    return part ? part->GetPromptId() : Str::ready;
}

// Goes through GetCurrentUnit rather than the member, so a unit the model has dropped gives an
// empty name instead of a dangling pointer.
QString CTolvaneView::CurrentUnitName() const
{
    CUnit* unit = const_cast<CTolvaneView*>(this)->GetCurrentUnit();
    return unit ? ToQString(unit->GetName()) : QString();
}

void CTolvaneView::FillBlockCombo(QComboBox& combo)
{
    combo.clear();
    const CModel* model = Model();
    if (!model || !model->GetBlocks())
        return;
    const CBlocks& blocks = *model->GetBlocks();
    for (size_t i = 0; i < blocks.GetCount(); ++i)
        combo.addItem(ToQString(blocks.GetAt(i)->GetName()));
    // Set after the list is filled, since the index is found by name. A name that is not in the
    // list gives -1, which leaves the combo without a choice.
    if (const CBlock* current = model->GetCurrentBlock())
        combo.setCurrentIndex(combo.findText(ToQString(current->GetName())));
}

void CTolvaneView::FillUnitCombo(QComboBox& combo)
{
    combo.clear();
    const CModel* model = Model();
    if (!model || !model->GetUnits())
        return;
    const CUnits& units = *model->GetUnits();
    for (size_t i = 0; i < units.GetCount(); ++i)
        combo.addItem(ToQString(units.GetAt(i)->GetName()));
    // Sorted at the end, so the positions in the combo do not match those in the model's list.
    // Entries must be looked up by name, as SetCurrentUnitByName does.
    combo.model()->sort(0);
}

// A name the model does not know is not refused: FindOrCreate makes a block of that name, and the
// view then shows just that one.
void CTolvaneView::ShowBlockByName(const QString& name)
{
    CModel* model = GetModel();
    if (!model || !model->GetBlocks())
        return;
    model->SetCurrentBlock(model->GetBlocks()->FindOrCreate(ToU16(name)));
    model->ShowOnlyCurrentBlock(this);
    update();
}

void CTolvaneView::SetCurrentUnitByName(const QString& name)
{
    CModel* model = GetModel();
    if (!model)
        return;
    CUnit* unit = model->FindUnit(ToU16(name));
    // The selection is changed before the unit becomes current, and the unit's selectors are made
    // last, for the unit that is then current.
    model->Select(this, nullptr, 0);
    SetCurrentUnit(unit);
    if (unit)
        unit->CreateSelectors(this);
    update();
}

// ---- drawing ----

void CTolvaneView::SetupFrustum(int width, int height)
{
    // The zoom and pan are folded into the stored projection when they
    // happen, not here: a repaint may come later than the change, or twice.
    // A GL error here is reported with the frame's.
    gluPerspective(kFieldOfView, float(width) / float(std::max(height, 1)), kNearPlane, kFarPlane);
}

// Sets up one spotlight from one of two sets of values, chosen by bit 1 of the render mode: modes
// 2 and 3 use the second set, modes 0 and 1 the first.
void CTolvaneView::SetLights()
{
    const CRenderState& state = m_renderState;
    const int i = (state.GetRenderMode() & 2) ? 1 : 0;
    const float a = state.m_modelAmbient[i];
    const float b = state.m_lightAmbient[i];
    const float d = state.m_lightDiffuse[i];
    const float s = state.m_lightSpecular[i];
    const float x = state.m_lightX[i];
    const float y = state.m_lightY[i];
    const float z = state.m_lightZ[i];
    // Towards the origin.
    const float length = std::max(std::sqrt(x * x + y * y + z * z), 1e-6f);
    const float direction[3] = {-x / length, -y / length, -z / length};
    const float modelAmbient[4] = {a, a, a, 1};
    const float diffuse[4] = {d, d, d, 1};
    const float ambient[4] = {b, b, b, 1};
    const float specular[4] = {s, s, s, 1};
    // Set under the identity modelview: the light moves with the camera.
    const float position[4] = {x, y, z, 1};
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, state.m_spotCutoff);
    glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, float(state.m_spotExponent));
    glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, direction);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
}

// Draws one frame, to the screen or to the output described by m_output, with the context already
// current. The order matters: the projection and print flags are set first, then the lights under
// an identity modelview, then the camera, and the clear and the model come last.
void CTolvaneView::RenderScene()
{
    CModel* model = GetModel();
    if (!model)
    {
        CGLView::RenderScene();
        return;
    }
    CRenderState& state = m_renderState;
    // A positive output width marks an offscreen picture, which brings its own size and projection
    // in place of the window's.
    const bool offscreen = m_output.width > 0;
    const int width = offscreen ? m_output.width : DeviceWidth();
    const int height = offscreen ? m_output.height : DeviceHeight();
    model->BuildHoles();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    if (offscreen)
        LoadOutputProjection(width, height);
    else
    {
        glLoadMatrixd(state.m_projection);
        SetupFrustum(width, height);
    }

    // The print flags are valid for this frame only: old ones are cleared, those of the output are
    // set, and they are cleared again at the end so that a later screen frame does not draw as if
    // printing.
    state.m_viewFlags &= ~(CRenderState::kPrinting | CRenderState::kPrintPreview);
    state.m_viewFlags |= m_output.flags;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (state.GetRenderMode() & 6)
        SetLights();
    QColor clear = palette().color(QPalette::Base);
    if (state.m_showBackground)
    {
        // The stored colour has red in its lowest byte, as in ReadPixelColour: 0x804020 means red
        // 0x20, green 0x40 and blue 0x80. Without the background setting the palette's base colour
        // is used.
        const auto colour = uint32_t(state.m_backgroundColour);
        clear = QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    }
    glClearColor(float(clear.redF()), float(clear.greenF()), float(clear.blueF()), 1.0f);
    ApplyCamera();
    // Fast Drawing works without the depth test, so there later drawing covers earlier drawing
    // whatever its distance.
    if (state.m_viewFlags & CRenderState::kFastDrawing)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // A model being placed moves between frames: no kept picture then.
    CModel* placing = MergeModel();
    // A drawn step of -1 marks that there is no kept picture to build on.
    if (placing)
        m_player.m_drawnStep = -1;
    SyncPlacementTracking();
    // An offscreen picture is always whole, and leaves the screen's kept
    // picture as it was.
    CModel::SPlayerState offscreenPlayer = m_player;
    offscreenPlayer.m_drawnStep = -1;
    CModel::SPlayerState* player = offscreen ? &offscreenPlayer : &m_player;
    // When the model can add to the picture already there, the buffers are left uncleared, as
    // clearing would erase the steps drawn before.
    if (offscreen || !model->CanDrawIncrementally(this, player))
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // No wait cursor during a drag or an animation: those frames are short.
    {
        const CWaitCursor wait(!m_capture && !m_motionRunning);
        model->Draw(this, player);
        // The model being placed is drawn over the same depth buffer as the document's model, so
        // the two hide each other correctly when the depth test is on.
        if (placing)
            placing->Draw(this);
        DrawRubberBand();
    }
    state.m_viewFlags &= ~(CRenderState::kPrinting | CRenderState::kPrintPreview);
    ReportDrawErrors();
}

void CTolvaneView::ReportDrawErrors()
{
    CDrawErrors& errors = CDrawErrors::Instance();
    errors.CollectGLErrors();
    // While a report is pending, further errors stay collected in the shared object and appear in
    // that report.
    if (!errors.HasErrors() || g_drawErrorReportPending)
        return;
    // Shown once the frame is done, never from inside it.
    g_drawErrorReportPending = true;
    // Bound to the application and not to the view, so the report still comes, and the flag is
    // still cleared, when the view is closed meanwhile.
    QTimer::singleShot(0, qApp,
                       []
                       {
                           g_drawErrorReportPending = false;
                           CDrawErrors::Instance().Report();
                       });
}

void CTolvaneView::DrawRubberBand()
{
    const uint32_t flags = m_renderState.m_viewFlags;
    if (m_bandRect.IsEmpty() || !m_capture)
        return;
    // In the centre and rotate modes a left drag has no rectangle to show; a right drag selects in
    // any mode and so draws its band.
    if (!m_rightBand && (flags & (CRenderState::kCentreMode | CRenderState::kRotateSceneMode)))
        return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int hv = viewport[3];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel here, with y counted from the bottom, hence the flips by the
    // viewport's height below.
    gluOrtho2D(0, viewport[2], 0, hv);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const int lighting = m_renderState.SetLighting(0);
    glColor3ub(255, 255, 255);
    glLineWidth(1);
    glEnable(GL_COLOR_LOGIC_OP);
    // Inverts the pixels under the white line, so the band shows on light and dark backgrounds
    // alike.
    glLogicOp(GL_XOR);
    glBegin(GL_LINE_LOOP);
    glVertex2i(m_bandRect.left, hv - m_bandRect.top);
    glVertex2i(m_bandRect.left, hv - m_bandRect.bottom);
    glVertex2i(m_bandRect.right, hv - m_bandRect.bottom);
    glVertex2i(m_bandRect.right, hv - m_bandRect.top);
    glEnd();
    glLogicOp(GL_COPY);
    glDisable(GL_COLOR_LOGIC_OP);
    // Both matrix stacks must be popped in their own mode. The earlier lighting state is put back
    // as well, so that the frame's state survives the band.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    m_renderState.SetLighting(lighting);
}

// ---- mouse and keys ----
// Input goes first to a grabbed bend handle, then to the model (the selected
// part's handles and the view's unit), then to the view's camera and
// selection tools.

uint32_t CTolvaneView::MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    uint32_t flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= kMouseLeftButton;
    if (buttons & Qt::RightButton)
        flags |= kMouseRightButton;
    if (buttons & Qt::MiddleButton)
        flags |= kMouseMiddleButton;
    if (modifiers & Qt::ShiftModifier)
        flags |= kMouseShiftKey;
    if (modifiers & Qt::ControlModifier)
        flags |= kMouseControlKey;
    return flags;
}

uint32_t CTolvaneView::KeyFlags(Qt::KeyboardModifiers modifiers)
{
    uint32_t flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= CModel::kKeyShift;
    if (modifiers & Qt::ControlModifier)
        flags |= CModel::kKeyControl;
    if (modifiers & Qt::AltModifier)
        flags |= CModel::kKeyAlt;
    return flags;
}

void CTolvaneView::SetClock(CClock clock)
{
    m_clock = std::move(clock);
}

// Milliseconds from the clock that was set, or else from a steady timer that starts at the first
// call. Only differences between two readings mean anything.
int64_t CTolvaneView::Now() const
{
    if (m_clock)
        return m_clock();
    static const QElapsedTimer steady = []
    {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return steady.elapsed();
}

// Starts a gesture: it notes where and when the press came, and captures the mouse for those
// gestures that go on as drags. The move and release handlers then continue from these members.
void CTolvaneView::mousePressEvent(QMouseEvent* event)
{
    CGLView::mousePressEvent(event);
    // During placement only the release counts.
    if (IsPlacing())
        return;
    const QPoint point = ToDevice(event->position());
    const uint32_t keyFlags = MouseKeyFlags(event->buttons(), event->modifiers());
    const uint32_t flags = m_renderState.m_viewFlags;
    CModel* model = GetModel();
    switch (event->button())
    {
    case Qt::LeftButton:
        m_dragged = false;
        m_pressTime = Now();
        m_lastPoint = point;
        // Marks the frame as stale while the model looks for a handle: the first ReadPixelColour
        // in there redraws and clears the mark, and later reads in the same press reuse that
        // picture.
        m_frameStale = true;
        // Only a drag that holds Shift slides past the neighbours' limits:
        // one that ended elsewhere (a band, a turn of the scene) leaves
        // none behind.
        m_shiftDrag = false;
        // A handle of the selected part or of the current unit takes it.
        if (model && model->OnLButtonDown(this, keyFlags, point.x(), point.y()))
        {
            m_frameStale = false;
            break;
        }
        m_frameStale = false;
        if (flags & CRenderState::kZoomMode)
        {
            CaptureMouse();
            m_bandRect = {point.x(), point.y(), point.x(), point.y()};
            m_pressPoint = point;
        }
        else if (flags & CRenderState::kRotateSceneMode)
        {
            setCursor(LoadCursor(CursorId::rotating));
            CaptureMouse();
        }
        else if (flags & CRenderState::kCentreMode)
        {
            // The clicked point becomes the centre; the mode ends.
            const SViewRect client = ClientRect();
            // A rectangle of no size at the click, grown by half the window on each side, has the
            // window's size. Folding it in pans without zooming: in a window of 800 by 600, a
            // click at (500, 300) gives the band from 100 to 900 across.
            const SViewRect band = SViewRect{point.x(), point.y(), point.x(), point.y()}.Inflated(
                client.right / 2, client.bottom / 2);
            FoldBand(band);
            ToggleInteractionMode(CRenderState::kCentreMode);
            m_bandRect = {};
            PushCamera();
        }
        else
        {
            m_bandRect = {point.x(), point.y(), point.x(), point.y()};
            m_pressPoint = point;
            CaptureMouse();
        }
        break;
    case Qt::RightButton:
        m_dragged = false;
        m_pressTime = Now();
        m_lastPoint = point;
        // Keeps the band of a right drag visible in the modes where a left drag draws none.
        m_rightBand = true;
        m_bandRect = {point.x(), point.y(), point.x(), point.y()};
        m_pressPoint = point;
        CaptureMouse();
        // The part under the mouse is selected before its menu opens; with
        // Ctrl the selection stays for the menu.
        if (!(keyFlags & kMouseControlKey))
            Pick(&point, keyFlags);
        break;
    case Qt::MiddleButton:
        setCursor(LoadCursor(CursorId::rotating));
        m_dragged = false;
        m_middleDrag = true;
        CaptureMouse();
        m_lastPoint = point;
        break;
    default:
        break;
    }
}

void CTolvaneView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click during placement is ignored, as a press is.
    if (IsPlacing())
        return;
    // A quick second right or middle press is still a press.
    if (event->button() != Qt::LeftButton)
    {
        mousePressEvent(event);
        return;
    }
    const QPoint point = ToDevice(event->position());
    if (CModel* model = GetModel())
        model->BeginMove(this, MouseKeyFlags(event->buttons(), event->modifiers()), point.x(), point.y());
    update();
}

void CTolvaneView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = ToDevice(event->position());
    if (IsPlacing())
    {
        // Comes before the button checks, because the placed model follows the mouse with no
        // button held.
        PlacementMove(point);
        return;
    }
    const Qt::MouseButtons buttons = event->buttons();
    const uint32_t keyFlags = MouseKeyFlags(buttons, event->modifiers());
    if ((keyFlags & kMouseShiftKey) && (keyFlags & kMouseLeftButton))
        m_shiftDrag = true;

    CBendSelector* active = CBendSelector::GetActiveHandle();
    CBendSelector* angle = (keyFlags & kMouseControlKey) ? CBendSelector::GetBendAngleHandle() : nullptr;
    if (active || angle)
    {
        // With the left button down an active handle wins; otherwise the bend angle handle is
        // used, which is non-null only with Ctrl held. Either way the move ends here and does not
        // reach the model or the camera.
        CBendSelector* handle = ((keyFlags & kMouseLeftButton) && active) ? active : angle;
        // Only a move that can bend records the step: a Ctrl move with no
        // button down would leave an empty one behind.
        if (handle && (keyFlags & kMouseLeftButton) && m_capture)
        {
            if (!m_dragged)
            {
                if (CDocumentLink* document = GetDocument())
                    document->BeginUndoStep(kBendingStepId);
                // The number of commands run so far is noted when the step opens. CloseBendStep
                // compares it at the release to see whether the drag bent anything.
                m_bendStepCommands = CBendSelector::CommandsRun();
                m_bendStepOpen = true;
                m_dragged = true;
            }
            handle->OnDrag(this, keyFlags, point.x(), point.y());
        }
        return;
    }
    CModel* model = GetModel();
    if (model && model->OnMouseMove(this, keyFlags, point.x(), point.y()))
        return;

    // Set for the left and right buttons even without capture, as the release handler uses it to
    // tell a drag from a click.
    if (buttons & (Qt::LeftButton | Qt::RightButton))
        m_dragged = true;
    if (!m_capture || !(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
        return;
    if (buttons & Qt::MiddleButton)
    {
        // The picture follows the mouse.
        m_dragged = true;
        // The band moves against the mouse: 10 pixels to the right shift it 10 to the left, which
        // carries the picture along. Moving m_lastPoint on makes the next shift count from here.
        const QPoint shift = m_lastPoint - point;
        FoldBand(ClientRect().Shifted(shift.x(), shift.y()));
        m_lastPoint = point;
    }
    else if ((m_renderState.m_viewFlags & CRenderState::kRotateSceneMode) && (buttons & Qt::LeftButton))
    {
        TrackballRotate(point.x(), point.y());
        m_lastPoint = point;
        update();
    }
    else
    {
        // Always measured from the press point and not from the last band, and normalized so that
        // a drag up or to the left gives a proper rectangle too.
        m_bandRect = SViewRect{m_pressPoint.x(), m_pressPoint.y(), point.x(), point.y()}.Normalized();
        update();
    }
}

// Ends the undo step that a handle drag opened. Calling it with no open step changes nothing, so
// the release handler can call it on every path.
void CTolvaneView::CloseBendStep()
{
    // A handle drag that bent nothing leaves no step to undo.
    if (m_bendStepOpen && CBendSelector::CommandsRun() == m_bendStepCommands)
        if (CTolvaneDoc* document = Document())
            document->DropLastBlock();
    m_bendStepOpen = false;
}

// Offers the release to the bend handles, then to the model, and then treats it as a gesture of
// the view. A click picks at the point; a drag finishes the zoom, the turn or the selection band.
void CTolvaneView::OnLeftRelease(const QPoint& point, uint32_t keyFlags)
{
    CBendSelector* angle = CBendSelector::GetBendAngleHandle();
    if ((keyFlags & kMouseControlKey) && angle)
    {
        angle->OnButtonUp(this, keyFlags, point.x(), point.y());
        CloseBendStep();
        return;
    }
    if (CBendSelector* active = CBendSelector::GetActiveHandle())
    {
        active->OnButtonUp(this, keyFlags, point.x(), point.y());
        CloseBendStep();
        return;
    }
    CloseBendStep();
    CModel* model = GetModel();
    if (model && model->OnLButtonUp(this, keyFlags, point.x(), point.y()))
        return;

    const uint32_t flags = m_renderState.m_viewFlags;
    // However far the mouse went, a quick release is a click. The
    // difference is unsigned: a clock that went back counts as a drag.
    const bool click = !m_dragged || uint64_t(Now() - m_pressTime) <= uint64_t(kClickMilliseconds);
    if (click)
    {
        m_bandRect = {};
        Pick(&point, keyFlags);
    }
    else
    {
        m_bandRect = m_bandRect.Normalized();
        if (flags & CRenderState::kZoomMode)
        {
            ReleaseMouse();
            FoldBand(m_bandRect);
            // One zoom rectangle, then the scene turns again.
            ToggleInteractionMode(CRenderState::kRotateSceneMode);
            PushCamera();
        }
        else if (flags & CRenderState::kRotateSceneMode)
        {
            update();
            // The steps of the drag recorded no camera, so the history gets one entry for the
            // whole turn.
            PushCamera();
        }
        else if (!m_bandRect.IsEmpty())
            Pick(nullptr, keyFlags);
    }
    ReleaseMouse();
    m_bandRect = {};
    update();
}

void CTolvaneView::OnRightRelease(const QPoint& point, uint32_t keyFlags)
{
    m_rightBand = false;
    ReleaseMouse();
    m_bandRect = m_bandRect.Normalized();
    // A plain right click leaves an empty band, and then the selection made at the press stays as
    // it is for the menu.
    if (!m_bandRect.IsEmpty())
        Pick(nullptr, keyFlags);
    m_bandRect = {};
    update();
    UpdateCursor();
    // The menu opens here rather than at the press: its modal loop would
    // eat the release and end a right-drag selection early. The menu may
    // close the document, so nothing of the view is touched afterwards.
    if (CModel* model = GetModel())
        model->ShowContextMenu(this, point.x(), point.y());
}

void CTolvaneView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = ToDevice(event->position());
    // Any button places a pasted or merged model; a right release opens no menu then.
    if (IsPlacing())
    {
        // Placement is tested before the buttons are told apart, so none of the usual release
        // actions run.
        CommitPlacement();
        UpdateCursor();
        return;
    }
    const uint32_t keyFlags = MouseKeyFlags(event->buttons(), event->modifiers());
    switch (event->button())
    {
    case Qt::LeftButton:
        OnLeftRelease(point, keyFlags);
        break;
    case Qt::RightButton:
        OnRightRelease(point, keyFlags);
        // Returns past the final UpdateCursor, because the view may be gone once the menu has
        // closed; OnRightRelease has already set the cursor.
        return;
    case Qt::MiddleButton:
        ReleaseMouse();
        m_middleDrag = false;
        // The pan steps recorded no camera, so the drag gets one entry here; a middle click
        // without movement gets none.
        if (m_dragged)
            PushCamera();
        break;
    default:
        break;
    }
    UpdateCursor();
}

void CTolvaneView::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's menu opens at the right-button release; the menu key's here.
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    CModel* model = GetModel();
    if (!model)
        return;
    m_rightBand = false;
    const QPoint point = ToDevice(event->pos());
    model->ShowContextMenu(this, point.x(), point.y());
}

void CTolvaneView::wheelEvent(QWheelEvent* event)
{
    if (IsPlacing())
    {
        // The wheel changes the depth of the model being placed and leaves the camera alone.
        PlacementWheel(event->angleDelta().y(), ToDevice(event->position()));
        event->accept();
        return;
    }
    // One notch forward zooms in by one percent; half a notch does nothing.
    ZoomByPercent(event->angleDelta().y() / -120, false);
    event->accept();
}

// Translates Qt keys into the Windows virtual-key numbers that the model's key handling and
// CameraKey expect. Keys with no entry give 0, which keyPressEvent does not pass to the model.
uint32_t CTolvaneView::VirtualKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The numeric keypad by its own numbers, whatever NumLock says: with
    // NumLock off its digits arrive as cursor keys, but they still carry
    // the keypad modifier, and the keypad steps of units and handles must
    // not turn into the arrows' camera turns.
    if (modifiers & Qt::KeypadModifier)
    {
        // Keypad digits get a range of their own: 8 on the keypad gives 0x68, while 8 in the main
        // row gives 0x38.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 0x60 + uint32_t(key - Qt::Key_0);
        switch (key)
        {
        case Qt::Key_Insert:
            return 0x60;
        case Qt::Key_End:
            return 0x61;
        case Qt::Key_Down:
            return 0x62;
        case Qt::Key_PageDown:
            return 0x63;
        case Qt::Key_Left:
            return 0x64;
        case Qt::Key_Clear:
            return 0x65;
        case Qt::Key_Right:
            return 0x66;
        case Qt::Key_Home:
            return 0x67;
        case Qt::Key_Up:
            return 0x68;
        case Qt::Key_PageUp:
            return 0x69;
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Comma:
            return 0x6C;
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Delete:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        case Qt::Key_Enter:
            return 0x0D;
        default:
            break;
        }
    }
    // For letters and digits Qt's key values equal the character codes, so 'R' can be compared
    // directly in CameraKey.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return uint32_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + uint32_t(key - Qt::Key_F1);
    switch (key)
    {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Clear:
        return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Print:
        return 0x2C;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_Menu:
        return 0x5D;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return 0xBB;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_Minus:
        return 0xBD;
    case Qt::Key_Period:
        return 0xBE;
    default:
        return 0;
    }
}

bool CTolvaneView::CameraKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift makes a step four times as large and Ctrl an eighth: an arrow key turns by 10 degrees,
    // by 40 with Shift, by 1.25 with Ctrl and by 5 with both.
    const float f =
        ((modifiers & Qt::ShiftModifier) ? 4.0f : 1.0f) * ((modifiers & Qt::ControlModifier) ? 0.125f : 1.0f);
    CRenderState& state = m_renderState;
    switch (VirtualKey(key, modifiers))
    {
    case 0x26: // Up
        // Steps are added to the pending values, so several key presses before the next paint add
        // up instead of replacing one another.
        state.m_pendingRotX += 10 * f;
        break;
    case 0x28: // Down
        state.m_pendingRotX -= 10 * f;
        break;
    case 0x25: // Left
        state.m_pendingRotY += 10 * f;
        break;
    case 0x27: // Right
        state.m_pendingRotY -= 10 * f;
        break;
    case 0x21: // Page Up
        state.m_pendingRotZ += 10 * f;
        break;
    case 0x22: // Page Down
        state.m_pendingRotZ -= 10 * f;
        break;
    case 0x68: // keypad 8
        state.m_pendingMoveY += f;
        break;
    case 0x62: // keypad 2
        state.m_pendingMoveY -= f;
        break;
    case 0x66: // keypad 6
        state.m_pendingMoveX += f;
        break;
    case 0x64: // keypad 4
        state.m_pendingMoveX -= f;
        break;
    case 'R':
        // The quarter and half turns, like the keypad zooms below, ignore the step factor.
        state.m_pendingRotY += 90;
        break;
    case 'I':
        state.m_pendingRotY += 180;
        break;
    case 0x6B: // keypad +
        ZoomByPercent(-1, false);
        break;
    case 0x6D: // keypad -
        ZoomByPercent(1, false);
        break;
    default:
        // An unknown key asks for no repaint and is reported as unused, so that keyPressEvent can
        // hand it to the base class.
        return false;
    }
    update();
    return true;
}

void CTolvaneView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const uint32_t key = VirtualKey(event->key(), modifiers);
    CModel* model = GetModel();
    // The current unit and the first selected part before the camera.
    if (key != 0 && model &&
        model->OnKeyDown(key, uint32_t(std::max(event->count(), 1)), KeyFlags(modifiers), this))
    {
        event->accept();
        update();
        return;
    }
    // P with Ctrl or Alt is left alone here; Shift turns the step of the player's speed from +1 to
    // -1.
    if (event->key() == Qt::Key_P && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
    {
        ChangePlayerSpeed((modifiers & Qt::ShiftModifier) ? -1 : 1);
        event->accept();
        return;
    }
    if (CameraKey(event->key(), modifiers))
    {
        event->accept();
        return;
    }
    CGLView::keyPressEvent(event);
}

// ---- placement ----

CModel* CTolvaneView::MergeModel() const
{
    const CTolvaneDoc* document = Document();
    return document ? document->GetMergeModel() : nullptr;
}

// Moves the pivot of the pending model to the point under the mouse at the current insertion
// depth. If that point cannot be computed, the model stays where it was.
void CTolvaneView::PlacementMove(const QPoint& point)
{
    CModel* merge = MergeModel();
    if (!merge)
        return;
    // Captured at the first move, as no button press starts a placement; CommitPlacement releases
    // it.
    if (!m_capture)
        CaptureMouse();
    CTriplet target;
    if (WindowToModel(point.x(), point.y(), target))
        merge->MovePivotTo(this, target);
    update();
}

void CTolvaneView::CommitPlacement()
{
    if (CTolvaneDoc* document = Document())
        document->CommitMerge();
    ReleaseMouse();
    // Runs after CommitMerge, so that mouse tracking is set from the state after the commit.
    SyncPlacementTracking();
    update();
}

void CTolvaneView::SyncPlacementTracking()
{
    // The pending model follows the mouse with no button held, which Qt
    // reports only to a widget that tracks the mouse.
    const bool placing = IsPlacing();
    if (hasMouseTracking() != placing)
        setMouseTracking(placing);
}

void CTolvaneView::PlacementWheel(int delta, const QPoint& point)
{
    // 0.001 nearer per notch forward.
    m_insertionDepth += double(delta) * -0.001 / 120.0;
    // Held within 0 and 1, the range of window depths that WindowToModel can unproject. One notch,
    // a delta of 120, takes a depth of 0.950 to 0.949.
    m_insertionDepth = std::max(std::min(m_insertionDepth, 1.0), 0.0);
    // Placed again at the same mouse point, so that the new depth shows without waiting for a
    // mouse move.
    PlacementMove(point);
}
