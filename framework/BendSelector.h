#pragma once

#include "framework/InputFlags.h"
#include "framework/Selector.h"
#include "resources/StringTable.h"

#include <cstdint>

class CGeneralBend;
class CBend;

// A handle on a bend line. A press grabs it (by the colour under the mouse),
// moves turn into bend commands on the selected part, and a release lets go.
class CBendSelector : public CSelector
{
    TV_DECLARE_SERIAL(CBendSelector)

public:
    // Keypad keys of the angle steps.
    static constexpr uint32_t kKeyAdd = kKeyPadPlus;
    static constexpr uint32_t kKeySubtract = kKeyPadMinus;
    // The undo step of a keypad step ("Moving").
    static constexpr int32_t kMovingStepId = Str::undoMoving;

    CBendSelector() = default;
    explicit CBendSelector(CGeneralBend* line);
    ~CBendSelector() override;

    int HitTest(CView* view, uint32_t flags, int x, int y) override;
    bool IsDrawnOnTop() const override { return false; }
    virtual int OnDrag(CView*, uint32_t, int, int) { return 1; }
    virtual int OnButtonUp(CView* view, uint32_t flags, int x, int y);
    virtual int OnKey(uint32_t, uint32_t, uint32_t, CView*) { return 0; }

    void GetFrame(float out[16]) const;
    CGeneralBend* GetLine() const;
    // The bend of the line when it is the model's current bend, else null.
    CBend* GetCurrentMaster() const;
    int IsDragging() const { return m_dragging; }

    // The handle the last press grabbed, and the last grabbed Bend, Rotate or
    // Trans handle (keys and Ctrl-drags go to it); a handle going away clears
    // both.
    static CBendSelector* GetActiveHandle() { return s_activeHandle; }
    static CBendSelector* GetBendAngleHandle() { return s_bendAngleHandle; }
    static void ClearGrabbedHandles();
    // How many bend commands the handles have had the model run: a drag
    // that leaves it unchanged has bent nothing.
    static uint64_t CommandsRun() { return s_commandsRun; }
    // The big and, with Shift, the small angular step of the settings.
    static double BendAngleStep(bool small);

    // A byte in the given channel (0 red or below, 1 green, 2 blue).
    static uint32_t ChannelColour(int channel, uint32_t byte);
    // Red or green 0xFF by the channel, with the given blue.
    static uint32_t MarkerColour(int channel, uint32_t blue);

protected:
    // The colour match and the grab without the current-bend rule.
    int Grab(CView* view, int x, int y);
    // The current-bend rule of the Trans, Bend and Rotate handles.
    int GrabAngleHandle(CView* view, uint32_t flags, int x, int y);
    bool MayDrag(CView* view, uint32_t flags) const;
    // Whether the selected part would take a bend command now.
    static bool CanRunModelCommand(CView* view);
    // The selected part takes the command; 1 when it did.
    static int RunModelCommand(CView* view, int code, double value);
    // One keypad step under its own undo step; a step that changes nothing
    // leaves no step behind.
    static int StepByKey(CView* view, int code, double value);
    // u along axis a (inches) and the angle about the origin in the plane of
    // a and b (radians) of window points, in the frame's projection.
    struct SDragFrame
    {
        double originX = 0, originY = 0, alpha = 0, lengthA = 0, divisor = 0;
        double U(double x, double y) const;
        double Theta(double x, double y) const;
    };
    static SDragFrame MakeDragFrame(CView* view, const float frame[16], int axisA, int axisB);
    int FinishDrag(CView* view, int x, int y);
    void DrawSphere(CRenderState& state, double radius);

    int32_t m_dragging = 0;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;

    static CBendSelector* s_activeHandle;
    static CBendSelector* s_bendAngleHandle;
    static uint64_t s_commandsRun;
};
