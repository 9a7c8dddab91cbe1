#pragma once

#include "parts/strips/Strip.h"

// A perforated strip with straight gear teeth along one long edge: the plain
// edge at y = -1/4, the hole row on the x axis and the tooth tips at
// y = width - 1/4. Its holes are short slots and round holes in a period of
// six. It answers no teeth count to the engagements: a rack strip meshes by
// the engagements' size rule, not by its teeth.
class CRackStrip : public CStrip
{
    TV_DECLARE_DYNAMIC(CRackStrip)

public:
    static constexpr double kThickness = 0.048;
    static constexpr double kWidth = 0.59375;
    static constexpr double kToothHeight = 0.05;
    static constexpr double kHoleSlot = 0.07800000000000001;

    CRackStrip() = default;
    explicit CRackStrip(CModel* model) : CStrip(model) {}
    ~CRackStrip() override = default;

    // The teeth along the whole length.
    virtual int GetRackTeeth() = 0;

    void PlaceHoles() override;
    double GetThickness() override { return kThickness; }
    double GetWidth() override { return kWidth; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    int IsFlatShaded() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
};
