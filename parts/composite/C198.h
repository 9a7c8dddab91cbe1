/*
 * Declares a hinge as three types that work together: the assembly, a leaf built for one side or
 * the other, and the pin. Sizes are handed out through virtual getters, so the figures for leaf,
 * knuckle and pin have to agree with one another.
 */
#pragma once

#include "parts/composite/Hinge.h"

// Hinged flat plate 198, 4 1/2 by 2 1/2 inch: two plates with a perimeter
// of holes, hinged along their long edge by three knuckles each.
class C198 : public CHinge
{
    TV_DECLARE_SERIAL(C198)

public:
    C198() = default;
    explicit C198(CModel* model);
    ~C198() override = default;

    int GetCatalogueIndex() override { return 671; }
    double GetBoundingRadius() override;
};

class C198_A : public CHingeLeaf
{
    TV_DECLARE_SERIAL(C198_A)

public:
    C198_A() = default;
    C198_A(CModel* model, CPart* hinge, int side);
    ~C198_A() override = default;

    double GetLength() override { return 2.5; }
    double GetWidth() override { return 4.5; }
    double GetThickness() override { return 0.0164; }
    double GetWeight() override { return 29.0; }
    int IsFlatShaded() override { return 1; }
    double GetKnuckleRadius() override { return 0.0703125; }
    double GetKnuckleStep() override { return 0.04141748127291231; }
    // The bend starts half a knuckle step past the leaf's edge: 2.5 / 2 + 0.0207 = 1.2707, where
    // 0.0207 is half of 0.0414. A change to the step has to be carried over here by hand.
    double GetFirstBendOffset() override { return GetLength() / 2 + 0.020708740636456155; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class C198_B : public CHingePin
{
    TV_DECLARE_SERIAL(C198_B)

public:
    C198_B() = default;
    C198_B(CModel* model, CPart* hinge);
    ~C198_B() override = default;

    int GetCatalogueIndex() override { return 672; }
    double GetLength() override { return 4.4609375; }
    double GetThickness() override { return 0.092; }
    double GetWeight() override { return 2.0; }
    void GetPinOffset(double& y, double& z) override;
};
