#pragma once

#include "app/Camera.h"
#include "app/GLView.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Model.h"

#include <QElapsedTimer>
#include <QPoint>

#include <memory>

class CAppDocument;
class CObject;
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
    QElapsedTimer m_pressTime;
    CUnit* m_currentUnit = nullptr;
    std::unique_ptr<CUnit> m_tempUnit;
    CHole* m_pivotHole = nullptr;
    bool m_shiftDrag = false;
    CModel::SPlayerState m_player;
    double m_insertionDepth = 0.981;
    bool m_motionRunning = false;
    bool m_capture = false;
};
