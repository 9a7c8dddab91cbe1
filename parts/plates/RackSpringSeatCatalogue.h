#pragma once

#include "framework/BendPart.h"
#include "framework/BendablePart.h"

// The plastic rack strip and the flexible seat, mesh-drawn parts the user may
// bend, and the anchoring spring for cord: a thin wire close-coiled by fixed
// bends and finished with a hook.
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

class C110c : public CBendablePart
{
    TV_DECLARE_SERIAL(C110c)

public:
    C110c() = default;
    explicit C110c(CModel* model);
    ~C110c() override = default;

    int GetCatalogueIndex() override { return 448; }
    double GetThickness() override { return 0.11062992125984253; }
    double GetWeight() override { return 4.0; }
    double GetBoundingRadius() override { return 2.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C177a : public CBendablePart
{
    TV_DECLARE_SERIAL(C177a)

public:
    C177a() = default;
    explicit C177a(CModel* model);
    ~C177a() override = default;

    int GetCatalogueIndex() override { return 610; }
    double GetThickness() override { return 0.047244094488188976; }
    double GetWeight() override { return 5.0; }
    double GetBoundingRadius() override { return 2.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
