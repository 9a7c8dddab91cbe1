/*
 * Declares the handle that changes a line's angle: drags and keypad steps feed the same bend
 * command, and drawing is limited to the current bend.
 */
#pragma once

#include "framework/BendSelector.h"

// The arrow that bends the line.
class CBendSelectorBend : public CBendSelector
{
    TV_DECLARE_SERIAL(CBendSelectorBend)

public:
    CBendSelectorBend() = default;
    explicit CBendSelectorBend(CGeneralBend* line);

    int HitTest(CView* view, uint32_t flags, int x, int y) override;
    void Draw(CRenderState& state) override;
    int OnDrag(CView* view, uint32_t flags, int x, int y) override;
    int OnKey(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
};
