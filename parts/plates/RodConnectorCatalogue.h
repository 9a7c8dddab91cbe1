#pragma once

#include "framework/BendPart.h"
#include "framework/BendablePart.h"

class CMatrixStack;

// The rod connectors: sheets curled or rolled round a rod.

inline constexpr double kConnectorRodRadius = 0.078125;

class C212a : public CBendPart
{
    TV_DECLARE_SERIAL(C212a)

public:
    C212a() = default;
    explicit C212a(CModel* model);
    ~C212a() override = default;

    int GetCatalogueIndex() override { return 729; }
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 1.0; }
    double GetLength() override { return 1.25; }
    double GetWidth() override { return 0.5; }
    int IsFlatShaded() override { return 1; }
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class C213 : public CBendPart
{
    TV_DECLARE_SERIAL(C213)

public:
    C213() = default;
    explicit C213(CModel* model);
    ~C213() override = default;

    int GetCatalogueIndex() override { return 730; }
    double GetThickness() override { return 0.0108; }
    double GetWeight() override { return 0.5; }
    double GetLength() override;
    double GetWidth() override { return 1.0; }
    CHole* GetReferenceHole() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
