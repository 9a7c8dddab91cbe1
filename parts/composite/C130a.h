/*
 * Declares the single-throw eccentric and its three piece classes. They fill in the numbers and
 * places that belong to this eccentric; strap shape and throw holes come through GetShape and
 * PlaceThrowHoles.
 */
#pragma once

#include "parts/composite/Eccentric.h"

// Single-throw eccentric 130a: a throw of 1/4 inch.
class C130a : public CEccentric
{
    TV_DECLARE_SERIAL(C130a)

public:
    C130a() = default;
    explicit C130a(CModel* model);
    ~C130a() override = default;

    int GetCatalogueIndex() override { return 495; }
    double GetWeight() override { return 16.0; }
    double GetBoundingRadius() override { return 2.0; }
};

class C130a_A : public CEccentricStrap
{
    TV_DECLARE_SERIAL(C130a_A)

public:
    C130a_A() = default;
    C130a_A(CModel* model, CPart* eccentric);
    ~C130a_A() override = default;

    const SStrapShape& GetShape() override;
};

// Used twice in one eccentric. The radius of 0.5 leaves 0.25 between the rim and the centre of the
// throw hole.
class C130a_B : public CEccentricDisc
{
    TV_DECLARE_SERIAL(C130a_B)

public:
    C130a_B() = default;
    C130a_B(CModel* model, CPart* eccentric);
    ~C130a_B() override = default;

    int GetCatalogueIndex() override { return 496; }
    double GetDiscRadius() override { return 0.5; }
    int GetSegmentCount() override { return 0; }
    void PlaceThrowHoles() override;
};

class C130a_C : public CEccentricBoss
{
    TV_DECLARE_SERIAL(C130a_C)

public:
    C130a_C() = default;
    C130a_C(CModel* model, CPart* eccentric);
    ~C130a_C() override = default;

    int GetCatalogueIndex() override { return 497; }
};
