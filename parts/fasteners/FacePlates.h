#pragma once

#include "parts/fasteners/RodPart.h"

// Face plates, the fan and the flat commutator: flat round parts on a rod
// through a central boss.

// What the face plates share: the 36-sided disc, the holes and the boss.
class CFacePlate : public CRodPart
{
    TV_DECLARE_DYNAMIC(CFacePlate)

public:
    CFacePlate() = default;
    explicit CFacePlate(CModel* model) : CRodPart(model) {}

    double GetThickness() override { return 0.024; }
    double GetWeight() override { return 17.0; }
    double GetBoundingRadius() override { return 2.5; }
    int HasBoss() override { return 1; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The disc with its holes, then the boss standing from just below it.
    int DrawGeometry(CRenderState& state) override;

protected:
    double GetBossLength() { return GetThickness() + 0.3125 + 0.015625; }
    void PlaceBoss();
    // Four round holes along each of x and y, then four diagonal slots.
    void PlaceCrossHoles(int first);
    // Round holes on radii 0.5 and 1.0 between slots, stepping by the angle.
    void PlaceRadialHoles(int first, double roundStart, double step);
    // A slot along the radius at angle a (radians), then its two copies.
    void PlaceSlot(int first, double x, double y, double degrees);
};

class C109 : public CFacePlate
{
    TV_DECLARE_SERIAL(C109)

public:
    C109() = default;
    explicit C109(CModel* model);
    ~C109() override = default;
    int GetCatalogueIndex() override;
    void PlaceHoles() override;
};

class C109a : public CFacePlate
{
    TV_DECLARE_SERIAL(C109a)

public:
    C109a() = default;
    explicit C109a(CModel* model);
    ~C109a() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 15.0; }
    int HasBoss() override { return 0; }
    void PlaceHoles() override;
    int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;
    // The disc alone, as every outline part draws.
    int DrawGeometry(CRenderState& state) override;
};

class C109a_2 : public CFacePlate
{
    TV_DECLARE_SERIAL(C109a_2)

public:
    C109a_2() = default;
    explicit C109a_2(CModel* model);
    ~C109a_2() override = default;
    int GetCatalogueIndex() override;
    void PlaceHoles() override;
};

class C109b : public CFacePlate
{
    TV_DECLARE_SERIAL(C109b)

public:
    C109b() = default;
    explicit C109b(CModel* model);
    ~C109b() override = default;
    int GetCatalogueIndex() override;
    void PlaceHoles() override;
};

// Fan: twelve pitched blades round a twelve-sided hub with a boss. The
// blades are drawn with no holes, the hub with all of them.
class C157 : public CRodPart
{
    TV_DECLARE_SERIAL(C157)

public:
    C157() = default;
    explicit C157(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.024; }
    double GetWeight() override { return 12.0; }
    double GetBoundingRadius() override { return 2.0; }
    int HasBoss() override { return 1; }
    CHoleList& GetHoles() override { return m_drawingBlades ? m_emptyHoleList : m_holes; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;

private:
    int m_drawingBlades = 0;
    CHoleList m_emptyHoleList;
};

// Flat commutator: a boss and a disc with contacts, drawn from a mesh; it
// keeps its angle on the rod.
class C551 : public CRodPart
{
    TV_DECLARE_SERIAL(C551)

public:
    C551() = default;
    explicit C551(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.08318897637795275; }
    double GetWeight() override { return 17.0; }
    double GetBoundingRadius() override { return 2.5; }
    int HasBoss() override { return 1; }
    int HasThirdColour() override { return 1; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void ApplyRandomSpin(CMatrixStack&) override {}
    void Serialize(CArchive& ar) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
