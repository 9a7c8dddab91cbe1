/*
 * Declares a line handle that answers the keypad as well as the mouse, by overriding the base
 * handle's press, drag, key and draw calls.
 */
#pragma once

#include "framework/BendSelector.h"

// The arrow that turns the line about the part's normal.
class CBendSelectorRotate : public CBendSelector
{
    TV_DECLARE_SERIAL(CBendSelectorRotate)

public:
    CBendSelectorRotate() = default;
    explicit CBendSelectorRotate(CGeneralBend* line);

    int HitTest(CView* view, uint32_t flags, int x, int y) override;
    void Draw(CRenderState& state) override;
    int OnDrag(CView* view, uint32_t flags, int x, int y) override;
    int OnKey(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
};
