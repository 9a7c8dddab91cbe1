#pragma once

#include "parts/fasteners/RodPart.h"

#include <array>
#include <vector>

class CContextMenu;

// Parts that take balls (catalogue 168d) on seats of their own: a new ball
// goes to the first free seat, and none is taken once every seat is.
class CBallSeats
{
public:
    static constexpr int kBallIndex = 604;
    static constexpr int32_t kAddBallCommand = 170;
    using CSeatFrames = std::vector<std::array<float, 16>>;

    // Puts the ball on the first seat that no ball holds yet; false, with the
    // ball at the identity, when every seat is taken.
    static bool SeatOnFirstFree(CModel* model, CPart& ball, const CSeatFrames& seats);
    static void AppendAddBall(CContextMenu& menu);
    static void EnableAddPart(CCmdUI* ui);
};

// Wheel flange: a flat disc with an upturned rim, four holes and a keyhole
// opening; 21 balls round it.
class C137 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C137)

public:
    C137() = default;
    explicit C137(CModel* model);
    ~C137() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.048; }
    double GetWeight() override { return 32.0; }
    double GetBoundingRadius() override { return 2.5; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    // Balls only, and only while a seat is free.
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override { CBallSeats::EnableAddPart(ui); }
    void CustomizeContextMenu(CContextMenu& menu) override { CBallSeats::AppendAddBall(menu); }
    void PlaceCompanion(CPart* ball) override;
    // Seats the ball on the first free seat; false when every seat is taken.
    bool SeatBall(CPart& ball);
};

// Socket coupling: a tube with a ball socket at each end.
class C171 : public CRodPart
{
    TV_DECLARE_SERIAL(C171)

public:
    C171() = default;
    explicit C171(CModel* model);
    ~C171() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override { return 16.0; }
    double GetBoundingRadius() override { return 1.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Balls only, and only while a seat is free.
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override { CBallSeats::EnableAddPart(ui); }
    void CustomizeContextMenu(CContextMenu& menu) override { CBallSeats::AppendAddBall(menu); }
    void PlaceCompanion(CPart* ball) override;
    bool SeatBall(CPart& ball);
};

// Wood roller, drawn from its mesh.
class C106 : public CRodPart
{
    TV_DECLARE_SERIAL(C106)

public:
    C106() = default;
    explicit C106(CModel* model);
    ~C106() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override { return 20.0; }
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Tri-axle clutch, drawn from its mesh; it keeps its angle when fitted.
class C144c : public CRodPart
{
    TV_DECLARE_SERIAL(C144c)

public:
    C144c() = default;
    explicit C144c(CModel* model);
    ~C144c() override = default;

    int GetCatalogueIndex() override;
    int GetBoreKind() override { return 2; }
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 0.75; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Plastic collet nut, drawn from its mesh; added to a plastic sprocket it
// mounts itself on it.
class CP078 : public CRodPart
{
    TV_DECLARE_SERIAL(CP078)

public:
    static constexpr int kSprocketIndex = 388;

    CP078() = default;
    explicit CP078(CModel* model);
    ~CP078() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 1.5; }
    int MountOn(CPart* part) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
