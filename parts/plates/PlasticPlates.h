#pragma once

#include "parts/plates/FlexiblePlate.h"

// A flexible plate of thicker plastic sheet, with the flexible plate's holes.
class CPlasticPlate : public CFlexiblePlate
{
    TV_DECLARE_DYNAMIC(CPlasticPlate)

public:
    static constexpr double kThickness = 0.0164;

    CPlasticPlate() = default;
    explicit CPlasticPlate(CModel* model) : CFlexiblePlate(model) {}
    ~CPlasticPlate() override = default;

    double GetThickness() override { return kThickness; }
};

// A plastic plate drawn see-through: blended, in the translucent material on
// every face, after the opaque parts of the model.
class CTransparentPlate : public CPlasticPlate
{
    TV_DECLARE_DYNAMIC(CTransparentPlate)

public:
    CTransparentPlate() = default;
    explicit CTransparentPlate(CModel* model) : CPlasticPlate(model) {}
    ~CTransparentPlate() override = default;

    int IsTranslucent() override { return 1; }
    int DrawGeometry(CRenderState& state) override;
    int ApplyMainMaterial(CRenderState& state) override;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
};

// A thick strip plate without the centre hole, weighed by its area.
class CStripPlate : public CFlexiblePlate
{
    TV_DECLARE_DYNAMIC(CStripPlate)

public:
    static constexpr double kThickness = 0.0164;

    CStripPlate() = default;
    explicit CStripPlate(CModel* model) : CFlexiblePlate(model) {}
    ~CStripPlate() override = default;

    int HasCentreHole() override { return 0; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override { return GetLength() * 1.92 * GetWidth(); }
};
