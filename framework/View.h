#pragma once

#include <cstdint>

class CDocumentLink;
class CHole;
class CModel;
class CPart;
class CRenderState;
class CTriplet;
class CUnit;

// What the model, the parts and their handles need of a 3D view. The desktop's
// OpenGL view implements it; tests use a fake.
class CView
{
public:
    virtual ~CView() = default;

    virtual CModel* GetModel() = 0;
    // Null for a view without a document (thumbnails).
    virtual CDocumentLink* GetDocument() = 0;
    // The view's own drawing and selection state.
    virtual CRenderState& GetRenderState() = 0;

    // The unit the arrows move: a named unit, or the unnamed one the view
    // builds round the selected part.
    virtual CUnit* GetCurrentUnit() = 0;
    virtual void SetCurrentUnit(CUnit* unit) = 0;
    virtual CUnit* GetTemporaryUnit() = 0;
    // The view owns its temporary unit: setting one deletes the one before.
    virtual void SetTemporaryUnit(CUnit* unit) = 0;
    virtual void DeleteTemporaryUnit() = 0;
    // The hole about which the temporary unit turns.
    virtual CHole* GetPivotHole() = 0;
    virtual void SetPivotHole(CHole* hole) = 0;
    // Set while a Shift-drag moves a unit that must be hooked again at the end.
    virtual bool GetShiftDrag() = 0;
    virtual void SetShiftDrag(bool shiftDrag) = 0;

    // Handles are hit-tested by the colour of the pixel under the mouse.
    virtual uint32_t ReadPixelColour(int x, int y) = 0;
    // Whether the display keeps 24 bits per pixel or more (colour matching).
    virtual bool IsTrueColour() = 0;
    // Model coordinates to window coordinates (y down); false when the point
    // cannot be projected.
    virtual bool ProjectToWindow(const CTriplet& point, double& x, double& y) = 0;
    virtual bool HasMouseCapture() = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // Makes the document's screen context current; false when there is none.
    virtual bool MakeContextCurrent() = 0;
    // The catalogue index chosen in the catalogue pane, -1 when none.
    virtual int GetChosenPartKind() = 0;
    virtual bool IsMotionRunning() = 0;
    // Asks for a redraw.
    virtual void Invalidate(bool erase = false) = 0;
    // Shows a context menu of the resources at a window point: a part's own
    // menu, or with no part the multiple-selection or model menu. Views that
    // show no menus ignore it.
    virtual void ShowContextMenu(int32_t /*menuId*/, CPart* /*part*/, int /*x*/, int /*y*/) {}
};
