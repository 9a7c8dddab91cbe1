#pragma once

#include "framework/BendPart.h"

// The anchoring spring for cord: a thin wire close-coiled by fixed bends and
// finished with a hook.
class C176 : public CBendPart
{
    TV_DECLARE_SERIAL(C176)

public:
    C176() = default;
    explicit C176(CModel* model);
    ~C176() override = default;

    int GetCatalogueIndex() override { return 607; }
    double GetWeight() override { return 0.4; }
    double GetBoundingRadius() override { return 0.75; }
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    int DrawCached(CRenderState& state) override;
    int DrawGeometry(CRenderState& state) override;
};
