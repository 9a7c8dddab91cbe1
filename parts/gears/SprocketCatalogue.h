#pragma once

#include "parts/composite/ThrustRace.h"
#include "parts/gears/GearWheel.h"

#include <memory>

// The sprocket wheels: toothed wheels that mesh only with one another. The
// metal ones carry a boss through the wheel from 1/64 inch below its back
// face; the two largest are fastened with the model's default bolt.

// A bossed sprocket's boss: radius, length above the front face, set-screw
// distance from the boss end.
inline SWheelBoss SprocketBoss(double radius, double length, double fromEnd)
{
    return {radius, length, fromEnd, 0.015625};
}

class C095 : public CSprocketGear
{
    TV_DECLARE_SERIAL(C095)

public:
    C095() = default;
    explicit C095(CModel* model);
    ~C095() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

class C095a : public CSprocketGear
{
    TV_DECLARE_SERIAL(C095a)

public:
    C095a() = default;
    explicit C095a(CModel* model);
    ~C095a() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C095b : public CSprocketGear
{
    TV_DECLARE_SERIAL(C095b)

public:
    C095b() = default;
    explicit C095b(CModel* model);
    ~C095b() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

class C096 : public CSprocketGear
{
    TV_DECLARE_SERIAL(C096)

public:
    C096() = default;
    explicit C096(CModel* model);
    ~C096() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C096a : public CSprocketGear
{
    TV_DECLARE_SERIAL(C096a)

public:
    C096a() = default;
    explicit C096a(CModel* model);
    ~C096a() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// The plastic sprocket wheel, drawn from a mesh; it takes the collet nut P78.
class CP096 : public CSprocketGear
{
    TV_DECLARE_SERIAL(CP096)

public:
    CP096() = default;
    explicit CP096(CModel* model);
    ~CP096() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override { return 20; }
    double GetWeight() override { return 2.0; }
    int HasBoss() override { return 0; }
    double GetBoundingRadius() override { return 3.0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
};

// The geared ball thrust race: a 73-tooth rim over a plate with a pressed
// ball track. It takes the plain race, the cage and 24 balls; the rim is cut
// by its own inner edge alone, kept in a list of its own.
class C168b : public CSprocketGear
{
    TV_DECLARE_SERIAL(C168b)

public:
    static constexpr int kSeats = ThrustRace::kSeats;

    C168b() = default;
    explicit C168b(CModel* model);
    ~C168b() override = default;

    int GetCatalogueIndex() override { return 602; }
    int GetGearTeeth() override { return 73; }
    double GetTipRadius() override { return 2.03125; }
    double GetRootRadius() override { return 1.9375; }
    double GetThickness() override { return 0.04; }
    double GetWeight() override { return 50.0; }
    int HasBoss() override { return 0; }
    CHoleList& GetHoles() override { return m_drawingRim ? m_rimHoles : m_holes; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    int MountOn(CPart* host) override;
    void PlaceCompanion(CPart* part) override;
    // The first free seat of the track for the ball; false, the ball at the
    // identity, when all are taken.
    bool SeatBall(CPart& ball);

private:
    // The inner edge of the toothed rim; not stored.
    CHoleList m_rimHoles;
    int32_t m_drawingRim = 0;
};
