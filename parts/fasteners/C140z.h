#pragma once

#include "parts/fasteners/Bolt.h"

// Shoulder bolt 140z: under the slotted head a plain shoulder and a neck,
// then a short thread.
class C140z : public CBolt
{
    TV_DECLARE_SERIAL(C140z)

public:
    C140z() = default;
    explicit C140z(CModel* model);
    ~C140z() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadHeight() override;
    double GetHeadRadius() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
};
