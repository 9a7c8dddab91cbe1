#pragma once

#include "framework/BendSelector.h"

// The sphere that makes its bend the one being edited.
class CBendSelectorPick : public CBendSelector
{
    TV_DECLARE_SERIAL(CBendSelectorPick)

public:
    CBendSelectorPick() = default;
    explicit CBendSelectorPick(CGeneralBend* line);

    int HitTest(CView* view, uint32_t flags, int x, int y) override;
    void Draw(CRenderState& state) override;
};
