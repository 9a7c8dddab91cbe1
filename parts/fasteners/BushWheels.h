#pragma once

#include "framework/UnbendablePart.h"
#include "parts/fasteners/RodPart.h"

// Bush wheels, wheel discs, flanged wheels and the rubber pulley: flat
// wheels on a rod.

// The disc face of a flat wheel: one circle of the radius, closed or not.
void BuildWheelDisc(COutline& outline, CPointArray& normals, double radius, double t, bool close);
// n round holes on radius q from +x counter-clockwise, from hole first on.
void CutHoleRing(CPart& part, int first, int n, double q, double t);

// A perforated disc with a boss and its grub screw.
class CBushWheel : public CRodPart
{
    TV_DECLARE_DYNAMIC(CBushWheel)

public:
    CBushWheel() = default;
    explicit CBushWheel(CModel* model) : CRodPart(model) {}

    double GetThickness() override { return 0.046875; }
    double GetWeight() override { return 12.0; }
    double GetBoundingRadius() override { return 1.5; }
    int HasBoss() override { return 1; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;

    virtual int GetRingCount() = 0;
    // 24 and 514 make their boss holes first and leave their disc open.
    virtual int IsBossFirst() { return 0; }
    // The small wheel 518: its own disc, ring and boss.
    virtual int IsSmall() { return 0; }
};

class C024 : public CBushWheel
{
    TV_DECLARE_SERIAL(C024)

public:
    C024() = default;
    explicit C024(CModel* model);
    ~C024() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 8; }
    int IsBossFirst() override { return 1; }
};

class C024b : public CBushWheel
{
    TV_DECLARE_SERIAL(C024b)

public:
    C024b() = default;
    explicit C024b(CModel* model);
    ~C024b() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 6; }
};

class C024d : public CBushWheel
{
    TV_DECLARE_SERIAL(C024d)

public:
    C024d() = default;
    explicit C024d(CModel* model);
    ~C024d() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 5; }
};

class C514 : public CBushWheel
{
    TV_DECLARE_SERIAL(C514)

public:
    C514() = default;
    explicit C514(CModel* model);
    ~C514() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 8; }
    int IsBossFirst() override { return 1; }
    double GetThickness() override { return 0.06401574803149605; }
};

class C516 : public CBushWheel
{
    TV_DECLARE_SERIAL(C516)

public:
    C516() = default;
    explicit C516(CModel* model);
    ~C516() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 6; }
    double GetThickness() override { return 0.06401574803149605; }
    double GetWeight() override { return 7.0; }
};

class C518 : public CBushWheel
{
    TV_DECLARE_SERIAL(C518)

public:
    C518() = default;
    explicit C518(CModel* model);
    ~C518() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 6; }
    int IsSmall() override { return 1; }
    double GetThickness() override { return 0.07204724409448819; }
    double GetWeight() override { return 10.0; }
    double GetBoundingRadius() override { return 1.0; }
};

// Wheel discs: no boss, a plain centre hole, no turn when placed.
class CWheelDisc : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CWheelDisc)

public:
    CWheelDisc() = default;
    explicit CWheelDisc(CModel* model) : CUnbendablePart(model) {}

    double GetThickness() override { return 0.048; }
    double GetBoundingRadius() override { return 1.5; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
    virtual int GetRingCount() = 0;
};

class C024a : public CWheelDisc
{
    TV_DECLARE_SERIAL(C024a)

public:
    C024a() = default;
    explicit C024a(CModel* model);
    ~C024a() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 8; }
    double GetWeight() override { return 8.666666666666666; }
};

class C024c : public CWheelDisc
{
    TV_DECLARE_SERIAL(C024c)

public:
    C024c() = default;
    explicit C024c(CModel* model);
    ~C024c() override = default;
    int GetCatalogueIndex() override;
    int GetRingCount() override { return 6; }
    double GetWeight() override { return 9.0; }
};

// Flanged wheels: a disc, a tread on its back and a boss on its front.
class CFlangedWheel : public CRodPart
{
    TV_DECLARE_DYNAMIC(CFlangedWheel)

public:
    CFlangedWheel() = default;
    explicit CFlangedWheel(CModel* model) : CRodPart(model) {}

    int HasBoss() override { return 1; }
    int DrawGeometry(CRenderState& state) override;

protected:
    void PlaceBoss();
    // Tread outer radius, its wall and its width.
    virtual double GetTreadRadius() = 0;
    virtual double GetTreadWall() = 0;
    virtual double GetTreadWidth() = 0;
};

class C020 : public CFlangedWheel
{
    TV_DECLARE_SERIAL(C020)

public:
    C020() = default;
    explicit C020(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.0625; }
    double GetWeight() override { return 14.4; }
    double GetBoundingRadius() override { return 1.5; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
    // The cylinder 216 fits on it.
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;

protected:
    double GetTreadRadius() override { return 0.59375; }
    double GetTreadWall() override { return GetThickness(); }
    double GetTreadWidth() override { return 0.25; }
};

class C020b : public CFlangedWheel
{
    TV_DECLARE_SERIAL(C020b)

public:
    C020b() = default;
    explicit C020b(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.046875; }
    double GetWeight() override { return 7.5; }
    double GetBoundingRadius() override { return 1.0; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;

protected:
    double GetTreadRadius() override { return 0.390625; }
    double GetTreadWall() override { return 0.390625 - 0.34375; }
    double GetTreadWidth() override { return 0.21875; }
};

// Rubber pulley: a small grooved reel taking the aero and kart tyres.
class C023c : public CRodPart
{
    TV_DECLARE_SERIAL(C023c)

public:
    C023c() = default;
    explicit C023c(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.25; }
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 0.5; }
    double GetDiameter() override { return 0.375; }
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
