/*
 * Declares the curved strips, rings and channel segment, which plug into the framework by
 * overriding its size, hole and outline queries. The bendable classes supply an outline, while
 * C119 is unbendable and draws its own geometry. CB205 and CB584 take both holes and outline from
 * CurvedStripShape, so a change to that shape alters both classes at once.
 */
#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"
#include "framework/UnbendablePart.h"
#include "parts/plates/CurvedStrip.h"
#include "parts/strips/FlatRing.h"

#include <array>

// The curved strips, the flat circular rings and the channel segment.

class CB205 : public CBendablePart
{
    TV_DECLARE_SERIAL(CB205)

public:
    CB205() = default;
    explicit CB205(CModel* model);
    ~CB205() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The shape may be shared only while the part has no bends, since a bend makes its geometry
    // its own. Nothing is added to the key, so unbent parts must differ by class alone.
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }
};

class CB584 : public CBendablePart
{
    TV_DECLARE_SERIAL(CB584)

public:
    CB584() = default;
    explicit CB584(CModel* model);
    ~CB584() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }
};

class C143a_2 : public CBendablePart
{
    // GetRadius is overridden here and in C143c, but not in the two curved strips above.
    TV_DECLARE_SERIAL(C143a_2)

public:
    C143a_2() = default;
    explicit C143a_2(CModel* model);
    ~C143a_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }
};

class C143c : public CBendablePart
{
    TV_DECLARE_SERIAL(C143c)

public:
    C143c() = default;
    explicit C143c(CModel* model);
    ~C143c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }
};

class C119 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C119)

public:
    C119() = default;
    explicit C119(CModel* model);
    ~C119() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    // C119 replaces the drawing itself and declares no BuildOutline, unlike the bendable classes.
    int DrawGeometry(CRenderState& state) override;
    double GetBoundingRadius() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// The shapes the classes share.
// The 4 inch curved strips: eight holes half an inch apart, measured
// straight, on an arc of about 4 1/2 inch radius.
const SCurvedStrip& CurvedStripShape();
// The 6 and 4 inch rings.
const SFlatRing& SixInchRing();
// Each of these shape functions returns a reference to a constant static inside it, built on the
// first call and shared by all callers, so nobody frees it.
const SFlatRing& FourInchRing();
