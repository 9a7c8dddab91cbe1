#pragma once

#include "framework/ScrewPart.h"

// Screws with holes of their own: they pass other parts' holes from a click
// like a bolt, and offer their own holes like a plain part.

// Mini shock absorber pin: an eye with a cross hole and the pin, from its mesh.
class C120e : public CScrewPart
{
    TV_DECLARE_SERIAL(C120e)

public:
    C120e() = default;
    explicit C120e(CModel* model);
    ~C120e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override { return 1.0; }
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 2.0; }
    int GetBoreKind() override { return 0; }
    int AcceptsHoleKind(int kind) override { return kind == 0 ? 1 : 0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Handrail support: a short thread under a ball-shaped boss with a cross
// bore and two tapped holes; a grub screw goes into the last.
class C136 : public CScrewPart
{
    TV_DECLARE_SERIAL(C136)

public:
    C136() = default;
    explicit C136(CModel* model);
    ~C136() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override { return 0.3125; }
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 1.0; }
    int GetBoreKind() override { return 0; }
    int NeedsGrubScrew() override { return 1; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Adaptor for screwed rod: a plain shank under a boss tapped along its axis,
// which a screw takes like a nut.
class C173a : public CScrewPart
{
    TV_DECLARE_SERIAL(C173a)

public:
    C173a() = default;
    explicit C173a(CModel* model);
    ~C173a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override { return 0.5625; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.5; }
    int GetBoreKind() override { return 1; }
    int AcceptsHoleKind(int kind) override { return kind == 0 ? 1 : 0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Rod socket: a short thread under a boss with a blind bore and two tapped
// holes; a grub screw goes into the last.
class C179 : public CScrewPart
{
    TV_DECLARE_SERIAL(C179)

public:
    C179() = default;
    explicit C179(CModel* model);
    ~C179() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override { return 0.25; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.0; }
    int GetBoreKind() override { return 0; }
    int NeedsGrubScrew() override { return 1; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
