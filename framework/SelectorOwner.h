#pragma once

#include "framework/SelectableObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CRenderState;
class CView;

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
    // Held by their base until the handle class itself is in.
    using CSelectorList = std::vector<std::unique_ptr<CSelectableObject>>;

    CSelectorOwner() = default;
    ~CSelectorOwner() override;

    void Serialize(CArchive& ar) override;

    virtual void ToggleActiveSelector(CView* view);
    // Draws the handles in the owner's selector frame.
    virtual void DrawSelectors(CView* view);
    virtual void OnSelectorCommand(CView* view, int code, uint32_t flags);
    virtual void CreateSelectors(CView* view);
    virtual int OnMouseDown(CView* view, uint32_t flags, int x, int y);
    virtual int OnMouseMove(CView* view, uint32_t flags, int x, int y);
    virtual int OnMouseUp(CView* view, uint32_t flags, int x, int y);
    virtual void DeleteSelectors();
    virtual int RenderSelectors(CRenderState& state, CView* view);
    virtual void EnableSelectors(CView* view);
    // The frame the handles are drawn and dragged in; the identity here.
    virtual void GetSelectorFrame(CView* view, float out[16]);
    // The colour channel bend handles are tinted in; -1 for none.
    virtual int GetSelectorColourChannel() { return -1; }

    const CSelectorList& GetSelectors() const { return m_selectors; }
    bool HasSelectors() const { return !m_selectors.empty(); }

protected:
    CSelectorList m_selectors;
    int32_t m_dragged = 0;
    SPoint m_lastPoint;
};
