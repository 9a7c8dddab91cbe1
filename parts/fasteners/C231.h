#pragma once

#include "parts/fasteners/Bolt.h"

// Key bolt 231: a neck under the slotted head, a short thread and a key pin
// at its end. Its neck passes holes too, so it reaches further than its
// thread.
class C231 : public CBolt
{
    TV_DECLARE_SERIAL(C231)

public:
    C231() = default;
    explicit C231(CModel* model);
    ~C231() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetUsableLength() override;
    double GetHeadHeight() override;
    double GetHeadRadius() override;
    double GetHeadSlotDepth() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
};
