#pragma once

#include "framework/UnbendablePart.h"
#include "parts/composite/ThrustRace.h"

// The plain ball thrust race 168a, the ball cage 168c and the loose ball
// 168d: a race offers the rest of the set (with the geared race 168b) and
// places what is added to it, a ball in the first of its 24 free seats.

class C168a : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C168a)

public:
    static constexpr int kSeats = ThrustRace::kSeats;

    C168a() = default;
    explicit C168a(CModel* model);
    ~C168a() override = default;

    int GetCatalogueIndex() override { return 601; }
    double GetThickness() override { return 0.04; }
    double GetWeight() override { return 50.0; }
    double GetBoundingRadius() override { return 4.5; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    // The geared race and the cage; a ball only while a seat is free.
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* host) override;
    void PlaceCompanion(CPart* part) override;
    // Seats the ball on the first free seat; false, the ball at the
    // identity, when every seat is taken.
    bool SeatBall(CPart& ball);
};

class C168c : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C168c)

public:
    C168c() = default;
    explicit C168c(CModel* model);
    ~C168c() override = default;

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 603; }
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 68.0; }
    double GetBoundingRadius() override { return 4.5; }
    int GetBoreKind() override { return 4; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    int MountOn(CPart* host) override;
    int32_t GetCreationColour() const { return m_creationColour; }

private:
    // The model's colour for the cage when it was made; stored, never read.
    int32_t m_creationColour = 0;
};

class C168d : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C168d)

public:
    C168d() = default;
    explicit C168d(CModel* model);
    ~C168d() override = default;

    int GetCatalogueIndex() override { return 604; }
    double GetThickness() override { return 0.375; }
    double GetWeight() override { return 3.5859375; }
    double GetBoundingRadius() override { return 0.5; }
    int GetBoreKind() override { return 4; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    int DrawGeometry(CRenderState& state) override;
    int MountOn(CPart* host) override;
};
