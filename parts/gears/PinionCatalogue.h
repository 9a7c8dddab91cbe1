/*
 * Gives each catalogue pinion its own class, which supplies an index, a tooth count and a
 * thickness to the code in CPinion. Some classes also state their tip radius, root radius and
 * weight; the others take the radii from CGear and the weight from CPinion's formula. CPinion
 * reaches these values by virtual calls while placing holes, drawing and weighing, so a changed
 * figure takes effect there without further code. The ratchet wheel alone replaces the tooth
 * outline as well.
 */
#pragma once

#include "parts/gears/Pinion.h"

// The catalogue pinions: constants on the pinion family.

class C025 : public CPinion
{
    TV_DECLARE_SERIAL(C025)

public:
    // Leaves CPinion::SetUp uncalled; PlaceHoles does nothing until at least four holes exist.
    C025() = default;
    // SetUp has to be called from this class's own constructor body: during CPinion's constructor
    // the virtual calls would not yet reach the overrides below.
    explicit C025(CModel* model);
    ~C025() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // Fixes where the boss stands: a pinion 0.5 thick has its front face at 0.25 and its boss end
    // at 0.5.
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    // Takes the place of CPinion's formula, so thickness and tip radius no longer set the weight
    // by that route.
    double GetWeight() override;
};

// States its own radii and weight like C025; check them together when the tooth count or thickness
// changes.
class C025a : public CPinion
{
    TV_DECLARE_SERIAL(C025a)

public:
    C025a() = default;
    explicit C025a(CModel* model);
    ~C025a() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
};

// C025b3p is not derived from this class, so a change here leaves the tri-axle pinion as it is.
class C025b : public CPinion
{
    TV_DECLARE_SERIAL(C025b)

public:
    C025b() = default;
    explicit C025b(CModel* model);
    ~C025b() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
};

// States no radii or weight. At 0.25 thick with a tip radius of 0.275, CPinion's formula would
// weigh it at about 8.03.
class C025c : public CPinion
{
    TV_DECLARE_SERIAL(C025c)

public:
    C025c() = default;
    explicit C025c(CModel* model);
    ~C025c() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// A sibling of C025c, not a subclass: a cast from one to the other fails, and an edit to one does
// not carry over.
class C025c_2 : public CPinion
{
    TV_DECLARE_SERIAL(C025c_2)

public:
    C025c_2() = default;
    explicit C025c_2(CModel* model);
    ~C025c_2() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Keeps the stock bore of radius 0.0815 in a boss of radius 0.1875, which leaves a wall of 0.106.
class C025f : public CPinion
{
    TV_DECLARE_SERIAL(C025f)

public:
    C025f() = default;
    explicit C025f(CModel* model);
    ~C025f() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Hole placement starts at the back face: at 0.25 thick the boss holes are placed from -0.125 over
// a length of 0.5, to 0.375.
class C025g : public CPinion
{
    TV_DECLARE_SERIAL(C025g)

public:
    C025g() = default;
    explicit C025g(CModel* model);
    ~C025g() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Uses CPinion's hole layout, so it needs the four holes that SetUp adds.
class C025h : public CPinion
{
    TV_DECLARE_SERIAL(C025h)

public:
    C025h() = default;
    explicit C025h(CModel* model);
    ~C025h() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Doubling the thickness does not double the weight, because 2.5 is added afterwards: with tip
// radius 0.4, going from 0.25 to 0.5 takes it from about 10.55 to 18.59.
class C025k : public CPinion
{
    TV_DECLARE_SERIAL(C025k)

public:
    C025k() = default;
    explicit C025k(CModel* model);
    ~C025k() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// To lose the boss a pinion must override PlaceHoles and DrawGeometry; CPinion's versions do not
// consult HasBoss.
class C025l : public CPinion
{
    TV_DECLARE_SERIAL(C025l)

public:
    C025l() = default;
    explicit C025l(CModel* model);
    ~C025l() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Not a CHelicalGear, so a helical gear answers 0 for it unless SettledMotionRatio has already
// given a ratio.
class C025m : public CPinion
{
    TV_DECLARE_SERIAL(C025m)

public:
    C025m() = default;
    explicit C025m(CModel* model);
    ~C025m() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// If a tip radius override is added here, the inherited weight follows it, as the formula calls
// GetTipRadius virtually.
class C025n : public CPinion
{
    TV_DECLARE_SERIAL(C025n)

public:
    C025n() = default;
    explicit C025n(CModel* model);
    ~C025n() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// The thickness also scales the weight; at zero only the fixed 2.5 would be left.
class C025p : public CPinion
{
    TV_DECLARE_SERIAL(C025p)

public:
    C025p() = default;
    explicit C025p(CModel* model);
    ~C025p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// The thickness should stay constant for an object's life: holes are placed from it once, while
// drawing asks again each time, and the two would drift apart.
class C025q : public CPinion
{
    TV_DECLARE_SERIAL(C025q)

public:
    C025q() = default;
    explicit C025q(CModel* model);
    ~C025q() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// The centre hole gets its depth from GetThickness through a CPart reference, so this override
// counts there too.
class C025r : public CPinion
{
    TV_DECLARE_SERIAL(C025r)

public:
    C025r() = default;
    explicit C025r(CModel* model);
    ~C025r() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// A boss of another size would need both PlaceHoles and DrawGeometry overridden, since each uses
// CPinion's constants directly.
class C025s : public CPinion
{
    TV_DECLARE_SERIAL(C025s)

public:
    C025s() = default;
    explicit C025s(CModel* model);
    ~C025s() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Relies on CGear for tip and root radii, so a change to CGear's versions alters its size and its
// weight.
class C025t : public CPinion
{
    TV_DECLARE_SERIAL(C025t)

public:
    C025t() = default;
    explicit C025t(CModel* model);
    ~C025t() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C025u : public CPinion
{
    TV_DECLARE_SERIAL(C025u)

public:
    C025u() = default;
    explicit C025u(CModel* model);
    ~C025u() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Inherits the picture whole: toothed disc, then boss at half the thickness, then holes.
class C025v : public CPinion
{
    TV_DECLARE_SERIAL(C025v)

public:
    C025v() = default;
    explicit C025v(CModel* model);
    ~C025v() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Back to stated radii and weight, which hide CGear's radii and CPinion's weight formula.
class C026 : public CPinion
{
    TV_DECLARE_SERIAL(C026)

public:
    C026() = default;
    explicit C026(CModel* model);
    ~C026() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
};

class C026a : public CPinion
{
    TV_DECLARE_SERIAL(C026a)

public:
    C026a() = default;
    explicit C026a(CModel* model);
    ~C026a() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
};

class C026b : public CPinion
{
    TV_DECLARE_SERIAL(C026b)

public:
    C026b() = default;
    explicit C026b(CModel* model);
    ~C026b() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
};

// The last of four neighbours with stated radii and weight; from C026d to C026x these are
// inherited.
class C026c : public CPinion
{
    TV_DECLARE_SERIAL(C026c)

public:
    C026c() = default;
    explicit C026c(CModel* model);
    ~C026c() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
};

// With no weight of its own, a new thickness here changes the weight as well as the hole
// positions.
class C026d : public CPinion
{
    TV_DECLARE_SERIAL(C026d)

public:
    C026d() = default;
    explicit C026d(CModel* model);
    ~C026d() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026e : public CPinion
{
    TV_DECLARE_SERIAL(C026e)

public:
    C026e() = default;
    explicit C026e(CModel* model);
    ~C026e() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026f : public CPinion
{
    TV_DECLARE_SERIAL(C026f)

public:
    C026f() = default;
    explicit C026f(CModel* model);
    ~C026f() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026g : public CPinion
{
    TV_DECLARE_SERIAL(C026g)

public:
    C026g() = default;
    explicit C026g(CModel* model);
    ~C026g() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// Meshing is inherited too, since neither this class nor CPinion overrides GetMotionRatio.
class C026h : public CPinion
{
    TV_DECLARE_SERIAL(C026h)

public:
    C026h() = default;
    explicit C026h(CModel* model);
    ~C026h() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026k : public CPinion
{
    TV_DECLARE_SERIAL(C026k)

public:
    C026k() = default;
    explicit C026k(CModel* model);
    ~C026k() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026l : public CPinion
{
    TV_DECLARE_SERIAL(C026l)

public:
    C026l() = default;
    explicit C026l(CModel* model);
    ~C026l() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026m : public CPinion
{
    TV_DECLARE_SERIAL(C026m)

public:
    C026m() = default;
    explicit C026m(CModel* model);
    ~C026m() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026n : public CPinion
{
    TV_DECLARE_SERIAL(C026n)

public:
    C026n() = default;
    explicit C026n(CModel* model);
    ~C026n() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// C026p3p shares only the CPinion base with this class; a figure meant for both must be changed in
// both.
class C026p : public CPinion
{
    TV_DECLARE_SERIAL(C026p)

public:
    C026p() = default;
    explicit C026p(CModel* model);
    ~C026p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026q : public CPinion
{
    TV_DECLARE_SERIAL(C026q)

public:
    C026q() = default;
    explicit C026q(CModel* model);
    ~C026q() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026r : public CPinion
{
    TV_DECLARE_SERIAL(C026r)

public:
    C026r() = default;
    explicit C026r(CModel* model);
    ~C026r() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026s : public CPinion
{
    TV_DECLARE_SERIAL(C026s)

public:
    C026s() = default;
    explicit C026s(CModel* model);
    ~C026s() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

class C026t : public CPinion
{
    TV_DECLARE_SERIAL(C026t)

public:
    C026t() = default;
    explicit C026t(CModel* model);
    ~C026t() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// The boss length stays 0.25 whatever the thickness, so only the toothed part grows when this
// value is raised.
class C026x : public CPinion
{
    TV_DECLARE_SERIAL(C026x)

public:
    C026x() = default;
    explicit C026x(CModel* model);
    ~C026x() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
};

// The long pinion; motors and gearboxes make it a free sub-part of theirs.
class C026y : public CPinion
{
    TV_DECLARE_SERIAL(C026y)

public:
    C026y() = default;
    explicit C026y(CModel* model);
    ~C026y() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // The boss comes on top of this length: at 0.75 thick the boss holes would be placed from
    // -0.375 to 0.625.
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    // Stated directly, so lengthening the pinion calls for a look at this figure too.
    double GetWeight() override;
    // Takes the owning part besides the model, for a pinion made as a sub-part; the constructor
    // with the model alone names no owner.
    C026y(CModel* model, CPart* owner);
};

// The ratchet wheel: saw teeth.
class C148 : public CPinion
{
    TV_DECLARE_SERIAL(C148)

public:
    C148() = default;
    explicit C148(CModel* model);
    ~C148() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    // Fills the outline and its normals together, so the two must describe the same saw teeth.
    // CPinion::DrawGeometry is kept, and with it the boss and holes.
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
