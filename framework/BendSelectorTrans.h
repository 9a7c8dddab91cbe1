/*
 * Declares the handle that shifts a line sideways by dragging; unlike the Bend and Rotate handles
 * it overrides no key call.
 */
#pragma once

#include "framework/BendSelector.h"

// The rod along the line that moves it.
class CBendSelectorTrans : public CBendSelector
{
    TV_DECLARE_SERIAL(CBendSelectorTrans)

public:
    CBendSelectorTrans() = default;
    explicit CBendSelectorTrans(CGeneralBend* line);

    int HitTest(CView* view, uint32_t flags, int x, int y) override;
    void Draw(CRenderState& state) override;
    int OnDrag(CView* view, uint32_t flags, int x, int y) override;
};
