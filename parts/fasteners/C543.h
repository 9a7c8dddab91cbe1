#pragma once

#include "parts/fasteners/Bolt.h"

// Contact screw 543: a plain head under a low dome.
class C543 : public CBolt
{
    TV_DECLARE_SERIAL(C543)

public:
    C543() = default;
    explicit C543(CModel* model);
    ~C543() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadSlotDepth() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
};
