/*
 * Declares six plates that specialise CFlexiblePlate through overrides and hold no data of their
 * own. Each gives its catalogue index, length, width and weight, and replaces the hole count, the
 * hole layout and the outline together, because its shape is not the base plate's. Five of them
 * stop there and take thickness, bends and frame from CFlexiblePlate; CC369 supplies these as
 * well.
 */
#pragma once

#include "parts/plates/FlexiblePlate.h"

class CMatrixStack;

// The shaped flexible plates: trapezoids, narrow triangles, a plate curved
// in its own plane and a trapezoid with two flanges.

class CB480 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB480)

public:
    CB480() = default;
    explicit CB480(CModel* model);
    ~CB480() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    // The count and PlaceHoles are overridden as a pair, here and in the plates below: a change to
    // the layout has to keep the two in step.
    int GetHoleCount() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CB581 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB581)

public:
    CB581() = default;
    explicit CB581(CModel* model);
    ~CB581() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    int GetHoleCount() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CB582 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB582)

public:
    CB582() = default;
    explicit CB582(CModel* model);
    ~CB582() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    int GetHoleCount() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CB608 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB608)

public:
    CB608() = default;
    explicit CB608(CModel* model);
    ~CB608() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    int GetHoleCount() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CB709 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB709)

public:
    CB709() = default;
    explicit CB709(CModel* model);
    ~CB709() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    int GetHoleCount() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// The one plate here with factory bends of its own. It therefore also overrides the thickness and
// the extra transform, four methods that the other five plates leave to CFlexiblePlate.
class CC369 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CC369)

public:
    CC369() = default;
    explicit CC369(CModel* model);
    ~CC369() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    int GetHoleCount() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    double GetThickness() override;
    int HasExtraTransform() override;
    // Goes with HasExtraTransform, which answers whether the part has such a transform; change the
    // two together.
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void CreateDefaultBends() override;
};
