#pragma once

#include "app/Camera.h"
#include "app/GLView.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Model.h"

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QPoint>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class CAppDocument;
class CObject;
class QPainter;
class QPrinter;
class CTolvaneDoc;
class CViewStack;

// The 3D view of a document: its own camera, camera history, render and
// selection state and current unit, drawing the document's model with the
// display lists every view of the document shares. Window points given to and
// taken from the model are device pixels, y downwards.
class CTolvaneView : public CGLView, public CView
{
    Q_OBJECT
public:
    // The camera: 5 degrees of vertical field, planes at 2 and 300 inches.
    static constexpr double kFieldOfView = 5.0;
    static constexpr double kNearPlane = 2.0;
    static constexpr double kFarPlane = 300.0;
    static constexpr int kHistoryCapacity = 10;
    // A release this soon after the press is a click, however far the mouse went.
    static constexpr qint64 kClickMilliseconds = 225;

    // Reads the display settings of the profile and opens on the document's
    // "Default" viewpoint, or on the initial camera.
    explicit CTolvaneView(CAppDocument* document, QWidget* parent = nullptr);
    // Writes the display settings: the view closed last decides them.
    ~CTolvaneView() override;

    CAppDocument* AppDocument() const { return m_document; }
    CTolvaneDoc* Document() const;
    // The document is going before the window: the view forgets it.
    void DetachDocument();

    // ---- CView ----
    CModel* GetModel() override;
    CDocumentLink* GetDocument() override;
    CRenderState& GetRenderState() override { return m_renderState; }
    // Null once the unit is no longer the model's (or the view's own).
    CUnit* GetCurrentUnit() override;
    void SetCurrentUnit(CUnit* unit) override;
    CUnit* GetTemporaryUnit() override { return m_tempUnit.get(); }
    void SetTemporaryUnit(CUnit* unit) override;
    void DeleteTemporaryUnit() override;
    CHole* GetPivotHole() override { return m_pivotHole; }
    void SetPivotHole(CHole* hole) override { m_pivotHole = hole; }
    bool GetShiftDrag() override { return m_shiftDrag; }
    void SetShiftDrag(bool shiftDrag) override { m_shiftDrag = shiftDrag; }
    uint32_t ReadPixelColour(int x, int y) override;
    bool IsTrueColour() override;
    bool ProjectToWindow(const CTriplet& point, double& x, double& y) override;
    bool HasMouseCapture() override { return m_capture; }
    void CaptureMouse() override { m_capture = true; }
    void ReleaseMouse() override { m_capture = false; }
    bool MakeContextCurrent() override;
    int GetChosenPartKind() override;
    bool IsMotionRunning() override { return m_motionRunning; }
    void Invalidate(bool erase = false) override;

    // ---- document updates ----
    void OnUpdate(CView* sender, int32_t hint, CObject* object);
    // Undo or redo replaced the view's sets and units.
    void OnViewStateRestored();

    // ---- camera ----
    // The document's "Default" viewpoint; false (the camera pushed on the
    // history as it is) when there is none.
    bool ApplyDefaultViewpoint();
    // The initial camera: 80 inches back along the viewing axis.
    bool ResetCamera();
    // One step of Rotate Scene mode from the last mouse point to (x, y).
    void TrackballRotate(int x, int y);
    // Negative zooms in, positive out, by that percentage of the window on
    // each side.
    void ZoomByPercent(int percent, bool noHistory) override;
    // The rectangle's region fills the window from now on.
    void PanBy(const SViewRect& rect, bool tracking);
    // Folds the band into the stored projection and redraws.
    void FoldBand(const SViewRect& band);
    // Loads the camera with its pending moves and turns about the model's
    // pivot into the current modelview and keeps the result; needs a current
    // context.
    void ApplyCamera();
    // The model point under a window point at the insertion depth.
    bool WindowToModel(int x, int y, CTriplet& out);
    CViewStack& GetViewStack() { return *m_viewStack; }
    void PushCamera();
    SViewRect ClientRect() const { return {0, 0, DeviceWidth(), DeviceHeight()}; }

    // ---- display settings and modes ----
    uint32_t GetRenderMode() const { return m_renderState.GetRenderMode(); }
    void SetRenderMode(uint32_t mode);
    void ToggleFastDrawing();
    void ToggleOutlinedTransparent();
    void ToggleBackground();
    void ToggleAutoHideArrows();
    void ToggleEngagements();
    // Zoom, Centre or Rotate Scene: choosing the active one turns it off.
    void ToggleInteractionMode(uint32_t flag);
    void OnDefaultViewpoint();
    void OnSetDefaultViewpoint();
    void OnPreviousViewpoint();
    void OnNextViewpoint();

    // ---- view commands ----
    // The menu and key commands of the view (ViewCommands.cpp): most pass the
    // view to one model operation and redraw.
    void OnDeletePart();
    void OnSelectAll();
    void OnDeselectAll();
    void OnInvertSelection();
    void OnExtendSelection();
    void OnAddNut();
    void OnAddWasher();
    void OnReposition();
    void OnShowAllBlocks();
    // The dialogs of the Model and Part menus.
    void OnBlocks();
    void OnMoveToBlock();
    void OnUnit();
    void OnColour();
    void OnColourSchemes();
    void OnSets();
    void OnViewpoints();
    void OnChooseBackgroundColour();
    // selected 1: Hide Selected Parts; 0: Hide Unselected Parts.
    void OnHideParts(int selected);
    void OnUnhide();
    // Under "Moving": the temporary unit turns by -angle (a half turn either
    // way is the same), else the single selected part by +angle about its z.
    void OnRotate(double angle);
    void OnInvert();
    void OnMove();
    void OnHook();
    void OnUnhook();
    void OnSelectHooked();
    void OnTighten();
    void OnEditBending();
    void OnAddBend();
    void OnRemoveBend();
    // Soften Bend (one line more) or Sharpen Bend (one fewer), undoable.
    void OnSoftenBend(bool soften);
    void OnResetBending();
    void OnFlatten();
    // The next bendable part picked gives its bends to the selected part.
    void OnCopyBending();
    void OnInvertBending();
    void OnTransparent();
    void OnSelectInPartsList();
    bool CanSelectInPartsList();
    // An "Add Part No." item of a part's context menu.
    void OnCompanionCommand(int32_t commandId);
    // Cut, Copy and Paste of the selected parts; a paste follows the mouse
    // until a click places it.
    void OnCut();
    void OnCopy();
    void OnPaste();
    // Merge With: asks for a file, then MergeWithFile.
    void OnMergeWith();
    // The file's model follows the mouse until a click places it; false
    // (with the reason shown) when it could not be read.
    bool MergeWithFile(const QString& path);
    // Sets one edit mode; the other edit bits go.
    void SetEditMode(uint32_t mode);
    // What a model update handler answers for this view: enabled unless it
    // disables, and its check (0 off, 1 on, 2 some).
    struct SCommandState
    {
        bool enabled = true;
        int check = 0;
    };
    SCommandState AskModel(void (CModel::*update)(CView*, CCmdUI*));
    bool UpdateAddPartUI() override;
    // A context menu resource at a device-pixel point of the view; a single
    // selected part adds its own items.
    void ShowContextMenu(int32_t menuId, CPart* part, int x, int y) override;

    // ---- motion and step player (ViewPlayer.cpp) ----
    static constexpr int kMotionMilliseconds = 50;
    static constexpr int kPlayerMilliseconds = 500;
    static constexpr int kMaxPlayerSpeed = 10;
    // Starts or stops the motion timer; each tick advances the model's motions.
    void RunMotion(bool run);
    // One tick of the motion timer.
    void OnMotionTick();
    // The step player's one entry: its commands (amount 1), the slider (the
    // position) and the timer's ticks (the player speed).
    void PlayerCommand(int32_t command, int amount) override;
    // One tick of the player timer.
    void OnPlayerTick();
    bool HasPlayerTimer() const { return m_playerTimer != nullptr; }
    bool IsPlayerPaused() const { return m_playerPaused; }
    int PlayDirection() const { return m_playDirection; }
    int PlayerSpeed() const { return m_playerSpeed; }
    // P raises the player speed, Shift+P lowers it.
    void ChangePlayerSpeed(int by);
    // Link and Engage on the first and second selected parts.
    void OnLink();
    void OnEngage();

    // ---- what the bars ask ----
    int PlayerStep() const override { return m_player.m_playerStep; }
    int PartCount() const override;
    QString PartPaneText() const override;
    QString BlockPaneText() const override;
    int32_t StatusMessageId() const override;
    QString CurrentUnitName() const override;
    void FillBlockCombo(QComboBox& combo) override;
    void FillUnitCombo(QComboBox& combo) override;
    void ShowBlockByName(const QString& name) override;
    void SetCurrentUnitByName(const QString& name) override;

    const SViewRect& GetBandRect() const { return m_bandRect; }
    CModel::SPlayerState& GetPlayerState() { return m_player; }

    // ---- picking, mouse and keyboard ----
    // Key flags of mouse input: the framework's button and key bits.
    static constexpr uint32_t kMouseMiddleButton = 0x10;
    // The undo step a drag of a bend handle records ("Bending").
    static constexpr int32_t kBendingStepId = 260;
    // The first selection buffer, in words; a pass that overflows it is
    // drawn again into a larger one, up to kMaxPickBufferWords.
    static constexpr size_t kPickBufferWords = 100000;
    static constexpr size_t kMaxPickBufferWords = size_t(1) << 24;
    using CClock = std::function<int64_t()>;

    // An OpenGL selection pass at a window point (device pixels, y down),
    // or over the band when point is null; the hits, nearest first, go to
    // the clicked object's edit mode or to the model's selection. True when
    // anything was hit.
    bool Pick(const QPoint* point, uint32_t keyFlags);
    // Milliseconds of a monotonic clock: the click rule reads it. Tests set
    // their own; an empty function restores the steady clock.
    void SetClock(CClock clock);
    void SetPickBufferWords(size_t words) { m_pickBufferWords = std::max<size_t>(words, 1); }
    // The key numbering the model's key handling knows (0x25 to 0x28 the
    // arrows, 0x60 to 0x6F the numeric keypad, letters and digits as their
    // capitals); 0 for keys it has no number for.
    static uint32_t VirtualKey(int key, Qt::KeyboardModifiers modifiers);
    static uint32_t MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    static uint32_t KeyFlags(Qt::KeyboardModifiers modifiers);

protected:
    void RenderScene() override;
    // Completes the projection loaded from the stored zoom and pan with the
    // perspective.
    virtual void SetupFrustum(int width, int height);
    void DrawRubberBand();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // ---- picking, mouse and keyboard ----
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Menus open at the right-button release, not here.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const CModel* Model() const;
    // The one selected part, or null.
    CPart* SingleSelected() const;
    void ReadSettings();
    void WriteSettings() const;
    void UpdateCursor();
    void SetLights();
    // Runs f with the view's context current and the matrices as they were
    // afterwards; false without a context.
    template <class F> bool WithContext(F&& f);
    // Loads the view's projection and camera into GL (context current) and
    // reads both back, for projecting points to and from the window.
    void LoadViewMatrices(int width, int height, double projection[16], double modelView[16]);
    void ReportDrawErrors();

    CAppDocument* m_document;
    CRenderState m_renderState;
    std::unique_ptr<CViewStack> m_viewStack;
    bool m_rightBand = false;
    bool m_middleDrag = false;
    bool m_dragged = false;
    SViewRect m_bandRect;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    int64_t m_pressTime = 0;
    CUnit* m_currentUnit = nullptr;
    std::unique_ptr<CUnit> m_tempUnit;
    CHole* m_pivotHole = nullptr;
    bool m_shiftDrag = false;
    CModel::SPlayerState m_player;
    double m_insertionDepth = 0.981;
    bool m_motionRunning = false;
    bool m_capture = false;
    QTimer* m_motionTimer = nullptr;
    // Created by the first Play, then kept for the life of the view.
    QTimer* m_playerTimer = nullptr;
    int32_t m_savedStep = -1;
    int m_playDirection = 0;
    bool m_playerPaused = false;
    int m_playerSpeed = 1;
    // A press has not yet drawn the frame its handle colours are read from.
    bool m_frameStale = false;
    // The "Bending" step of a handle drag, and the handles' command count
    // when it was taken.
    bool m_bendStepOpen = false;
    uint64_t m_bendStepCommands = 0;

    // ---- picking, mouse and keyboard ----
    int64_t Now() const;
    void OnLeftRelease(const QPoint& point, uint32_t keyFlags);
    void CloseBendStep();
    void OnRightRelease(const QPoint& point, uint32_t keyFlags);
    // The selection records of one pass over the model; the hit count is
    // negative when even the largest buffer overflowed.
    int DrawForPick(const QPoint* point, std::vector<uint32_t>& buffer);
    bool CameraKey(int key, Qt::KeyboardModifiers modifiers);
    CClock m_clock;

    // ---- printing and image export (ViewPrinting.cpp) ----
public:
    // The picture drawn offscreen at that size in the document's printing
    // or preview context (IDocumentHost::kPrintContext, kPreviewContext),
    // with that output's display lists, rows top first. A null image with
    // the reason in `error` when it could not be made. A size beyond the
    // limits fails, or with `shrinkToFit` is scaled down to them, keeping
    // its shape.
    QImage RenderForOutput(int width, int height, int contextKind, QString* error = nullptr,
                           bool shrinkToFit = false);
    // The largest side of an offscreen picture: the renderbuffer's limit,
    // and a memory limit of our own.
    static int MaxOutputSide();
    // One page: the scene at the page's shape, as large as the limits
    // allow, scaled onto the printable area. False when nothing was printed
    // (the reason was shown).
    bool PrintPage(QPrinter& printer, int contextKind);
    // Draws a picture rendered for a page into the page's rectangle.
    static void PaintPage(QPainter& painter, const QRect& page, const QImage& picture);
    // File > Print and Print Preview: the print dialog or the preview
    // window, on the main window's printer. A preview pauses the motions.
    void OnFilePrint(QPrinter& printer);
    void OnFilePrintPreview(QPrinter& printer);
    // The view's picture as shown, upright.
    QImage CaptureImage();
    void OnCopyImage();
    // Asks for a name (string 159's filters, the profile's "Image format"
    // first) and writes the picture; a failed write is reported.
    void OnSaveImageAs();
    // The name and filter the save dialog answers; tests set their own.
    using ImagePathChooser = std::function<std::optional<QString>(const QString& proposed, int& filterIndex)>;
    static void SetImagePathChooser(ImagePathChooser chooser);
    // The proposed name: the document's path without its extension, or its
    // title.
    QString ProposedImageName() const;

private:
    // The view's projection for an output of another shape: the view's
    // whole picture, centred, with more of the scene across or above and
    // below it, so that a wide view is not cut on a tall page.
    void LoadOutputProjection(int width, int height);
    // While set, the scene is drawn for an offscreen output of that size.
    struct SOutput
    {
        int width = 0;
        int height = 0;
        uint32_t flags = 0;
    } m_output;

    // ---- placement ----
public:
    // A pasted or merged model is following the mouse.
    bool IsPlacing() const { return MergeModel() != nullptr; }
    double GetInsertionDepth() const { return m_insertionDepth; }

private:
    CModel* MergeModel() const;
    // The pending model moves to the point under the mouse at the
    // insertion depth.
    void PlacementMove(const QPoint& point);
    // A button release places it.
    void CommitPlacement();
    // The wheel moves the insertion depth, then the model follows.
    void PlacementWheel(int delta, const QPoint& point);
    // Mouse tracking while a model is pending, so that it follows the mouse.
    void SyncPlacementTracking();
    size_t m_pickBufferWords = kPickBufferWords;
};

template <class F> bool CTolvaneView::WithContext(F&& f)
{
    QOpenGLContext* own = context();
    if (!own || !own->isValid())
        return false;
    const bool wasCurrent = QOpenGLContext::currentContext() == own;
    if (!wasCurrent)
        makeCurrent();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    f();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (!wasCurrent)
        doneCurrent();
    return true;
}
