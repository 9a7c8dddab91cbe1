#pragma once

#include "framework/BendSelector.h"

// The sphere on an extra line that spreads, fans or curves the lines.
class CBendSelectorSlave : public CBendSelector
{
    TV_DECLARE_SERIAL(CBendSelectorSlave)

public:
    CBendSelectorSlave() = default;
    explicit CBendSelectorSlave(CGeneralBend* line);

    void Draw(CRenderState& state) override;
    int OnDrag(CView* view, uint32_t flags, int x, int y) override;
};
