/*
 * Declares the swivel bearing and its three kinds of piece, building on the bearing, collar, bolt
 * and helper declarations that C140.h brings in. The bolt class serves for both bolts.
 */
#pragma once

#include "parts/composite/C140.h"

// Swivel bearing 165: one bearing whose end holes carry two shoulder bolts,
// the first also holding a four-hole collar.
class C165 : public CCompositePart
{
    TV_DECLARE_SERIAL(C165)

public:
    // Makes no pieces; only the constructor with a non-null model assembles them.
    C165() = default;
    explicit C165(CModel* model);
    ~C165() override = default;

    int GetCatalogueIndex() override { return 589; }
    double GetBoundingRadius() override { return 1.5; }
};

class C165_A : public CBearing
{
    TV_DECLARE_SERIAL(C165_A)

public:
    C165_A() = default;
    C165_A(CModel* model, CPart* swivel);
    ~C165_A() override = default;

    int GetCatalogueIndex() override;
    CHole* GetReferenceHole() override;
};

class C165_B : public C140y
{
    TV_DECLARE_SERIAL(C165_B)

public:
    C165_B() = default;
    C165_B(CModel* model, CPart* swivel);
    ~C165_B() override = default;

    int GetCatalogueIndex() override { return 591; }
    // Left empty so that no spin is added to the quarter turn the composite's constructor gives
    // the collar.
    void ApplyRandomSpin(CMatrixStack&) override {}
};

class C165_C : public C140z
{
    TV_DECLARE_SERIAL(C165_C)

public:
    C165_C() = default;
    C165_C(CModel* model, CPart* swivel);
    ~C165_C() override = default;

    int GetCatalogueIndex() override { return 592; }
};
