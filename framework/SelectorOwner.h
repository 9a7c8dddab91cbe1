#pragma once

#include "framework/InputFlags.h"
#include "framework/SelectableObject.h"
#include "framework/Selector.h"
#include "resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CRenderState;
class CView;

// What takes a click on a handle while it is open: the unit dialog. The
// desktop sets it while the dialog is shown.
class IHandleClickSink
{
public:
    virtual ~IHandleClickSink() = default;
    virtual int OnHandleClicked(CView* view) = 0;
};
extern IHandleClickSink* g_defineUnitDlg;

// An object with on-screen handles (arrows and turning arcs) that the mouse
// drags: parts, bend lines and units. Its record carries the handles only in
// memory archives: documents never store them.
class CSelectorOwner : public CSelectableObject
{
    TV_DECLARE_SERIAL(CSelectorOwner)

public:
    struct SPoint
    {
        int32_t x = 0;
        int32_t y = 0;
    };
    using CSelectorList = std::vector<std::unique_ptr<CSelector>>;

    // The six arrows: type, size and colour.
    struct SArrow
    {
        int32_t type;
        double size;
        uint32_t colour;
    };
    static constexpr SArrow kArrows[6] = {
        {CSelector::kMoveX, 0.3, 0xC600FF}, {CSelector::kMoveY, 0.3, 0x5A00FF},
        {CSelector::kMoveZ, 0.5, 0x0800FF}, {CSelector::kTurnX, 0.3, 0xC6FF00},
        {CSelector::kTurnY, 0.3, 0x5AFF00}, {CSelector::kTurnZ, 0.5, 0x08FF00},
    };
    // The undo step a drag records ("Moving").
    static constexpr int32_t kMovingStepId = Str::undoMoving;
    // The largest turn one mouse move may give, degrees.
    static constexpr double kMaxTurnPerMove = 60.0;

    CSelectorOwner() = default;
    ~CSelectorOwner() override;

    void Serialize(CArchive& ar) override;

    virtual void ToggleActiveSelector(CView* view);
    // Draws the handles in the owner's selector frame.
    virtual void DrawSelectors(CView* view);
    virtual void OnSelectorCommand(CView* view, int code, uint32_t flags);
    // The six arrows, all enabled; the view's handle mode becomes 1.
    virtual void CreateSelectors(CView* view);
    virtual int OnMouseDown(CView* view, uint32_t flags, int x, int y);
    // Drags the grabbed handle: moves or turns the view's current unit.
    virtual int OnMouseMove(CView* view, uint32_t flags, int x, int y);
    virtual int OnMouseUp(CView* view, uint32_t flags, int x, int y);
    virtual void DeleteSelectors();
    // 0 when the view hides handles now; else every handle draws itself.
    virtual int RenderSelectors(CRenderState& state, CView* view);
    virtual void EnableSelectors(CView* view);
    // The frame the handles are drawn and dragged in; the identity here.
    virtual void GetSelectorFrame(CView* view, float out[16]);
    // The colour channel bend handles are tinted in; -1 for none.
    virtual int GetSelectorColourChannel() { return -1; }
    // Moves what the owner moves: a unit moves its parts, kind 0 by amount
    // inches along the axis, kind 1 by amount degrees about it; true when
    // something moved. Nothing here.
    virtual bool Move(CView*, int, double, int) { return false; }
    // One step of a drag, done by the view's current unit.
    virtual int MoveCurrentUnit(CView* view, int kind, double amount, int axis);

    const CSelectorList& GetSelectors() const { return m_selectors; }
    bool HasSelectors() const { return !m_selectors.empty(); }
    int32_t IsDragged() const { return m_dragged; }
    const SPoint& GetLastPoint() const { return m_lastPoint; }

protected:
    CSelectorList m_selectors;
    int32_t m_dragged = 0;
    // Some step of the drag moved something (not stored).
    bool m_movedInDrag = false;
    SPoint m_lastPoint;
};

// Turns OpenGL selection records (per hit: name count n, minimum depth,
// maximum depth, n names) into the model's objects named by each hit's last
// name, nearest first; hits of equal depth keep their order. Hits without
// names or whose object the model does not know are skipped. `words` is the
// number of buffer entries that may be read; with a negative hit count (the
// buffer overflowed) the complete records that fit are used.
void CollectPickedObjects(CView* view, const uint32_t* buffer, size_t words, int hitCount,
                          std::vector<CSelectableObject*>& out);
