/*
 * Gives each catalogue helical gear its own class, in pairs that differ in the hand of their
 * teeth. A class supplies little more than its catalogue index and tooth count; none of them
 * overrides drawing, radii or meshing, so those come from CHelicalGear and its bases. The
 * left-handed class of each pair adds IsLeftHanded, while the right-handed one keeps the inherited
 * answer. A few gears also set their own number of holes, and one pair places them itself.
 */
#pragma once

#include "parts/gears/HelicalGear.h"

// The catalogue helical gears, each right- and left-handed.

class C211a : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211a)

public:
    C211a() = default;
    // The constructor with the model is the one with a body of its own; the default constructor
    // adds nothing to what the base class does.
    explicit C211a(CModel* model);
    ~C211a() override = default;
    int GetCatalogueIndex() override;
    // The tooth count is the only dimension this class gives, so any other size must come from the
    // base class.
    int GetGearTeeth() override;
};

// Derives from CHelicalGear and not from C211a, so a tooth count changed in one hand has to be
// changed in the other as well.
class C211al : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211al)

public:
    C211al() = default;
    explicit C211al(CModel* model);
    ~C211al() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // The only kind of override that a right-handed partner lacks. Because it is marked override,
    // a changed signature in the base stops the build instead of quietly making the gear
    // right-handed.
    int IsLeftHanded() override;
};

class C211b : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211b)

public:
    C211b() = default;
    explicit C211b(CModel* model);
    ~C211b() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // Replaces the inherited count while the placing stays inherited, so the number must suit what
    // the base class's PlaceHoles expects.
    int GetHoleCount() override;
};

class C211bl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211bl)

public:
    C211bl() = default;
    explicit C211bl(CModel* model);
    ~C211bl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
    // Separate from the count in C211b; the two have to be kept in step by hand.
    int GetHoleCount() override;
};

class C211c : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211c)

public:
    C211c() = default;
    explicit C211c(CModel* model);
    ~C211c() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211cl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211cl)

public:
    C211cl() = default;
    explicit C211cl(CModel* model);
    ~C211cl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

// Uses the inherited hole count and placing, so its constants are the index and the teeth alone.
class C211d : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211d)

public:
    C211d() = default;
    explicit C211d(CModel* model);
    ~C211d() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211dl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211dl)

public:
    C211dl() = default;
    explicit C211dl(CModel* model);
    ~C211dl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

class C211e : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211e)

public:
    C211e() = default;
    explicit C211e(CModel* model);
    ~C211e() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

// The left-handed partner repeats the tooth count because it shares no class with C211e below
// CHelicalGear.
class C211el : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211el)

public:
    C211el() = default;
    explicit C211el(CModel* model);
    ~C211el() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

class C211f : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211f)

public:
    C211f() = default;
    explicit C211f(CModel* model);
    ~C211f() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211fl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211fl)

public:
    C211fl() = default;
    explicit C211fl(CModel* model);
    ~C211fl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

class C211g : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211g)

public:
    C211g() = default;
    explicit C211g(CModel* model);
    ~C211g() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211gl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211gl)

public:
    C211gl() = default;
    explicit C211gl(CModel* model);
    ~C211gl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

// No hand is stated here, so the gear takes the base class's answer to IsLeftHanded.
class C211h : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211h)

public:
    C211h() = default;
    explicit C211h(CModel* model);
    ~C211h() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211hl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211hl)

public:
    C211hl() = default;
    explicit C211hl(CModel* model);
    ~C211hl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

class C211k : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211k)

public:
    C211k() = default;
    explicit C211k(CModel* model);
    ~C211k() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211kl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211kl)

public:
    C211kl() = default;
    explicit C211kl(CModel* model);
    ~C211kl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

// A further right-handed gear can follow this pattern: an index, a tooth count, and a hole count
// only where the inherited one does not fit.
class C211m : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211m)

public:
    C211m() = default;
    explicit C211m(CModel* model);
    ~C211m() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211ml : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211ml)

public:
    C211ml() = default;
    explicit C211ml(CModel* model);
    ~C211ml() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

class C211n : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211n)

public:
    C211n() = default;
    explicit C211n(CModel* model);
    ~C211n() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
};

class C211nl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211nl)

public:
    C211nl() = default;
    explicit C211nl(CModel* model);
    ~C211nl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
};

class C211p : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211p)

public:
    C211p() = default;
    explicit C211p(CModel* model);
    ~C211p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // Its own count with inherited placing, as in C211b.
    int GetHoleCount() override;
};

class C211pl : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211pl)

public:
    C211pl() = default;
    explicit C211pl(CModel* model);
    ~C211pl() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
    // Must follow the count of C211p if that changes.
    int GetHoleCount() override;
};

class C211q : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211q)

public:
    C211q() = default;
    explicit C211q(CModel* model);
    ~C211q() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // Count and placing are both overridden here and belong together: PlaceHoles can only fill
    // holes that the count has provided.
    int GetHoleCount() override;
    // Only this gear and its left-handed partner replace the placing, so a change to the inherited
    // PlaceHoles does not reach them.
    void PlaceHoles() override;
};

class C211ql : public CHelicalGear
{
    TV_DECLARE_SERIAL(C211ql)

public:
    C211ql() = default;
    explicit C211ql(CModel* model);
    ~C211ql() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    int IsLeftHanded() override;
    int GetHoleCount() override;
    // Placing does not come from C211q, as the two are unrelated below CHelicalGear; shared
    // placing has to live in a function that takes the base class, as PlaceSixtyToothHoles does.
    void PlaceHoles() override;
};

// The 24 holes of the 60-tooth gears: eight on the 1/2 inch circle, twelve
// on the 1 inch circle, then the boss holes.
void PlaceSixtyToothHoles(CHelicalGear& gear);
