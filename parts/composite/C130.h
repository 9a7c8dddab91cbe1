/*
 * Declares the eccentric and its strap, disc and boss pieces. The pieces get the eccentric as a
 * constructor argument, and what sets this eccentric apart is in the overrides, chiefly GetShape
 * and PlaceThrowHoles.
 */
#pragma once

#include "parts/composite/Eccentric.h"

// Triple-throw eccentric 130: throws of 1/4, 3/8 and 1/2 inch.
class C130 : public CEccentric
{
    TV_DECLARE_SERIAL(C130)

public:
    C130() = default;
    explicit C130(CModel* model);
    ~C130() override = default;

    int GetCatalogueIndex() override { return 492; }
    double GetWeight() override { return 28.0; }
    double GetBoundingRadius() override { return 2.5; }
};

class C130_A : public CEccentricStrap
{
    TV_DECLARE_SERIAL(C130_A)

public:
    C130_A() = default;
    C130_A(CModel* model, CPart* eccentric);
    ~C130_A() override = default;

    const SStrapShape& GetShape() override;
};

// The eccentric has two of these with the same holes, but its constructor puts the 1/4 and 3/8
// inch screws into the second disc alone.
class C130_B : public CEccentricDisc
{
    TV_DECLARE_SERIAL(C130_B)

public:
    C130_B() = default;
    C130_B(CModel* model, CPart* eccentric);
    ~C130_B() override = default;

    int GetCatalogueIndex() override { return 493; }
    double GetDiscRadius() override { return 0.75; }
    int GetSegmentCount() override { return 24; }
    void PlaceThrowHoles() override;
};

// Made three times, once for each throw.
class C130_C : public CEccentricBoss
{
    TV_DECLARE_SERIAL(C130_C)

public:
    C130_C() = default;
    C130_C(CModel* model, CPart* eccentric);
    ~C130_C() override = default;

    int GetCatalogueIndex() override { return 494; }
};
