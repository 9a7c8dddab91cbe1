/*
 * Gives each catalogue wheel its own class, which supplies its constants and its own hole placing
 * and drawing through virtual overrides. What a class does not override comes from CGear: the
 * thickness of 0.064, the boss, the tooth outline and the meshing. The wheels therefore contain no
 * meshing code, but their tooth counts and radii decide whether and how fast they turn a partner.
 * C027f stands apart, as it derives from CRodPart and is no CGear at all.
 */
#pragma once

#include "parts/gears/GearWheel.h"

// The catalogue gear wheels with a boss; the three largest are fastened with
// the model's default bolt.

class C027 : public CGear
{
    TV_DECLARE_SERIAL(C027)

public:
    C027() = default;
    // Explicit, so a model pointer never turns into a wheel by an implicit conversion.
    explicit C027(CModel* model);
    ~C027() override = default;
    int GetCatalogueIndex() override;
    // Pure virtual in CGear, so a new wheel class cannot be created without it. It also answers
    // GetTeethCount, and it must not be 0, because CGearRing::GetMotionRatio divides by it.
    int GetGearTeeth() override;
    // Used for meshing as well as for shape: a gear ring adds the tip radii for the largest
    // distance at which the teeth still touch, and the root radii for the smallest.
    double GetTipRadius() override;
    double GetWeight() override;
    // Where this goes through PlaceGearWheelHoles the wheel must already own enough holes for its
    // pattern; with fewer, that function returns and places none of them.
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Overridden together with the tip radius, so this wheel's tooth depth is set by its own two
    // values.
    double GetRootRadius() override;
};

// Derives from CGear and not from C027, so a change to one of them does not reach the other.
class C027a : public CGear
{
    TV_DECLARE_SERIAL(C027a)

public:
    C027a() = default;
    explicit C027a(CModel* model);
    ~C027a() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetRootRadius() override;
};

// Sets only the tip radius and takes the root radius from CGear, unlike C027a.
class C027ao : public CGear
{
    TV_DECLARE_SERIAL(C027ao)

public:
    C027ao() = default;
    explicit C027ao(CModel* model);
    ~C027ao() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C027b : public CGear
{
    TV_DECLARE_SERIAL(C027b)

public:
    C027b() = default;
    explicit C027b(CModel* model);
    ~C027b() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // The caller owns the screw it gets back. The override lets this wheel choose its own fastener
    // in place of the inherited one.
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

class C027c : public CGear
{
    TV_DECLARE_SERIAL(C027c)

public:
    C027c() = default;
    explicit C027c(CModel* model);
    ~C027c() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // A gear ring takes the near limit of the outside meshing range from this value, so a smaller
    // root lets the pair mesh at a shorter distance.
    double GetRootRadius() override;
};

class C027d : public CGear
{
    TV_DECLARE_SERIAL(C027d)

public:
    C027d() = default;
    explicit C027d(CModel* model);
    ~C027d() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Lowering or raising this without the tip radius changes the tooth depth, and with it the
    // range of distances at which the wheel meshes.
    double GetRootRadius() override;
};

// From here to C027r the wheels leave the root radius to CGear, so only their tip radius is their
// own.
class C027e : public CGear
{
    TV_DECLARE_SERIAL(C027e)

public:
    C027e() = default;
    explicit C027e(CModel* model);
    ~C027e() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C027g : public CGear
{
    TV_DECLARE_SERIAL(C027g)

public:
    C027g() = default;
    explicit C027g(CModel* model);
    ~C027g() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C027h : public CGear
{
    TV_DECLARE_SERIAL(C027h)

public:
    C027h() = default;
    explicit C027h(CModel* model);
    ~C027h() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C027j : public CGear
{
    TV_DECLARE_SERIAL(C027j)

public:
    C027j() = default;
    explicit C027j(CModel* model);
    ~C027j() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// A class of its own beside C027j, with the same set of overrides and its own catalogue index;
// neither inherits from the other.
class C027j_2 : public CGear
{
    TV_DECLARE_SERIAL(C027j_2)

public:
    C027j_2() = default;
    explicit C027j_2(CModel* model);
    ~C027j_2() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C027k : public CGear
{
    TV_DECLARE_SERIAL(C027k)

public:
    C027k() = default;
    explicit C027k(CModel* model);
    ~C027k() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C027p : public CGear
{
    TV_DECLARE_SERIAL(C027p)

public:
    C027p() = default;
    explicit C027p(CModel* model);
    ~C027p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

class C027r : public CGear
{
    TV_DECLARE_SERIAL(C027r)

public:
    C027r() = default;
    explicit C027r(CModel* model);
    ~C027r() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // The returned pointer carries ownership, as in C027b and C027p.
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

// The 1 inch wheel with a thin web in its 1/4 inch face.
class C031 : public CGear
{
    TV_DECLARE_SERIAL(C031)

public:
    C031() = default;
    explicit C031(CModel* model);
    ~C031() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    // Both radii are its own, so neither the shape nor the meshing depends on CGear's defaults.
    double GetRootRadius() override;
    // Replaces CGear's 0.064 and so also widens the overlap test along the axis: a thickness of
    // 0.25 against a ring of 0.048 still meshes with the centres 0.149 apart.
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// The multi-purpose wheel: an axle part with moulded teeth on its rim and
// faces that meshes with nothing by itself.
class C027f : public CRodPart
{
    TV_DECLARE_SERIAL(C027f)

public:
    C027f() = default;
    explicit C027f(CModel* model);
    ~C027f() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    int HasBoss() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override;
    // A fixed number that does not follow the outline, so it has to be raised by hand if the wheel
    // is ever drawn larger.
    double GetBoundingRadius() override { return 1.5; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Holds only while the drawing depends on nothing but the class; anything that varies from
    // part to part would need to go into the key.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

// The terminal nut: a threaded knurled nut drawn as a fine 50-tooth wheel.
class C542 : public CGear
{
    TV_DECLARE_SERIAL(C542)

public:
    C542() = default;
    explicit C542(CModel* model);
    ~C542() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    // Replaces the 0.064 of a gear, both for the shape and for the face overlap in the meshing.
    double GetThickness() override;
    double GetWeight() override;
    int GetBoreKind() override { return 1; }
    // Turns off the boss that CGear reports for its wheels.
    int HasBoss() override { return 0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
