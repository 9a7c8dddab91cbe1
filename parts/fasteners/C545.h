#pragma once

#include "parts/fasteners/Bolt.h"

// Pivot bolt 545: a tall slotted head, a long thread open at both ends and
// a conical recess in its free end.
class C545 : public CBolt
{
    TV_DECLARE_SERIAL(C545)

public:
    C545() = default;
    explicit C545(CModel* model);
    ~C545() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadHeight() override;
    double GetHeadSlotDepth() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
};
