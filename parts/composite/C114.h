/*
 * Declares the hinge, its leaf and its pin, with their sizes as overrides that the shared hinge
 * code can ask for. Leaf and pin sizes depend on each other through the knuckle radius.
 */
#pragma once

#include "parts/composite/Hinge.h"

// Hinge 114: two round-ended leaves with one hole each on a short pin.
class C114 : public CHinge
{
    TV_DECLARE_SERIAL(C114)

public:
    C114() = default;
    explicit C114(CModel* model);
    ~C114() override = default;

    int GetCatalogueIndex() override { return 464; }
    double GetBoundingRadius() override { return 1.0; }
};

class C114_A : public CHingeLeaf
{
    TV_DECLARE_SERIAL(C114_A)

public:
    C114_A() = default;
    C114_A(CModel* model, CPart* hinge, int side);
    ~C114_A() override = default;

    double GetLength() override { return 0.5; }
    double GetWidth() override { return 0.5; }
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 1.0; }
    // Half the leaf's thickness plus 0.0234375, which is half the pin's 0.046875: 0.0394375 in
    // all. Change it together with the pin's thickness, or the curl no longer fits the pin.
    double GetKnuckleRadius() override { return GetThickness() / 2 + 0.0234375; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class C114_B : public CHingePin
{
    TV_DECLARE_SERIAL(C114_B)

public:
    C114_B() = default;
    C114_B(CModel* model, CPart* hinge);
    ~C114_B() override = default;

    int GetCatalogueIndex() override { return 465; }
    double GetLength() override { return 0.5; }
    double GetThickness() override { return 0.046875; }
    double GetWeight() override { return 0.5; }
    void GetPinOffset(double& y, double& z) override;
};
