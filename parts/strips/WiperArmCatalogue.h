/*
 * Declares the arms that fix CWiperArm's length, and a strip that replaces most of CStrip's shape
 * and drawing. In both families the base class asks for these answers during set-up and drawing.
 */
#pragma once

#include "parts/strips/Strip.h"
#include "parts/strips/WiperArm.h"

#include <array>

// The wiper arms, and the S-shaped flexible strip drawn from its mesh.

class C531 : public CWiperArm
{
    TV_DECLARE_SERIAL(C531)

public:
    C531() = default;
    explicit C531(CModel* model);
    ~C531() override = default;

    int GetCatalogueIndex() override;
    // Above 1 the arm has two holes, otherwise one; the weight is 0.3 per inch.
    double GetLength() override;
};

class C532 : public CWiperArm
{
    TV_DECLARE_SERIAL(C532)

public:
    C532() = default;
    explicit C532(CModel* model);
    ~C532() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C533 : public CWiperArm
{
    TV_DECLARE_SERIAL(C533)

public:
    C533() = default;
    explicit C533(CModel* model);
    ~C533() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Runs before the holes are added, so it cannot use them.
    void CreateDefaultBends() override;
};

class CB572 : public CStrip
{
    TV_DECLARE_SERIAL(CB572)

public:
    CB572() = default;
    explicit CB572(CModel* model);
    ~CB572() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    // GetHoleCount is still CStrip's, so this layout has two entries per inch to fill.
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};
