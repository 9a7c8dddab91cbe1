#pragma once

#include "framework/SelectableObject.h"

#include <cstdint>

class CRenderState;
class CSelectorOwner;
class CView;

// One on-screen handle: an arrow that moves its owner along an axis or an arc
// that turns it about one. Handles are picked by the colour of the pixel under
// the mouse, so each is drawn in a colour of its own, unlit and undithered.
class CSelector : public CSelectableObject
{
    TV_DECLARE_SERIAL(CSelector)

public:
    // Types: move along x, y, z; turn about x, y, z. Bend handles use more.
    static constexpr int32_t kMoveX = 0;
    static constexpr int32_t kMoveY = 1;
    static constexpr int32_t kMoveZ = 2;
    static constexpr int32_t kTurnX = 3;
    static constexpr int32_t kTurnY = 4;
    static constexpr int32_t kTurnZ = 5;

    CSelector() = default;
    CSelector(CSelectorOwner* owner, double size, int32_t type, uint32_t colour, int32_t enabled);

    // Only memory archives carry handles; documents store none.
    void Serialize(CArchive& ar) override;
    // Hands the click of an editing mode to the owner with the handle's type.
    void OnModePick(CView* view, CModel* model, uint32_t flags) override;

    // The colour the handle is drawn and matched with: its own when enabled,
    // else its blue byte with red and green at 0x80.
    virtual uint32_t GetDisplayColour(bool trueColour) const;
    virtual void Draw(CRenderState& state);
    // A match makes the view's handle mode 2 + type. With Ctrl held the
    // answer is yes at once, so a Ctrl-drag goes on with the last handle.
    virtual int HitTest(CView* view, uint32_t flags, int x, int y);
    // The unit dialog switches the grabbed handle on and off this way.
    virtual void ToggleIfActive(CView* view);
    // Bend handles stay behind what is in front of them.
    virtual bool IsDrawnOnTop() const { return true; }

    int32_t IsEnabled() const { return m_enabled; }
    void SetEnabled(int32_t enabled) { m_enabled = enabled; }
    uint32_t GetColour() const { return uint32_t(m_colour); }
    int32_t GetType() const { return m_type; }
    double GetSize() const { return m_size; }
    CSelectorOwner* GetOwner() const { return m_owner; }
    void SetOwner(CSelectorOwner* owner) { m_owner = owner; }

protected:
    int32_t m_enabled = 1;
    int32_t m_colour = 0;
    int32_t m_type = 0;
    double m_size = 0;
    CSelectorOwner* m_owner = nullptr;
};
