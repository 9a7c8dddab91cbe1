/*
 * Gives each catalogue part its own class on top of CNarrowStrip or CNarrowDoubleAngleStrip, which
 * do the shared work of outline, width and thickness. A class overrides a getter where its part
 * departs from the base, so a missing override means the inherited answer holds: weight falls back
 * to the length, span to 1.0. The base code calls these getters virtually while it builds the
 * outline and bends, so a changed length moves the round ends and, in the double angle strips,
 * reaches the end bends too.
 */
#pragma once

#include "parts/strips/NarrowStrip.h"

#include <array>

// The catalogue narrow strips, narrow brackets and narrow double angle
// strips: each answers its constants, the brackets their factory bends.

class C235 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235)

public:
    C235() = default;
    explicit C235(CModel* model);
    ~C235() override = default;

    int GetCatalogueIndex() override;
    // With no GetWeight in this class, the inherited one returns this length as grams, so a length
    // of 2.5 weighs 2.5.
    double GetLength() override;
};

class C235a : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235a)

public:
    C235a() = default;
    explicit C235a(CModel* model);
    ~C235a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Replaces the rule that weight equals length, so a change to GetLength no longer reaches the
    // weight through CNarrowStrip::GetWeight.
    double GetWeight() override;
};

class C235b : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235b)

public:
    C235b() = default;
    explicit C235b(CModel* model);
    ~C235b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// Goes back to the inherited weight, unlike the two classes before it, so its length also settles
// how much it weighs.
class C235c : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235c)

public:
    C235c() = default;
    explicit C235c(CModel* model);
    ~C235c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Length and weight are answered separately here, so both need checking when either figure
// changes.
class C235d : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235d)

public:
    C235d() = default;
    explicit C235d(CModel* model);
    ~C235d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C235e : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235e)

public:
    C235e() = default;
    explicit C235e(CModel* model);
    ~C235e() override = default;

    int GetCatalogueIndex() override;
    // Serves outline and weight alike, since this class leaves GetWeight to CNarrowStrip.
    double GetLength() override;
};

// This class and the next two, C235g and C235h, each answer a weight of their own instead of one
// gram an inch.
class C235f : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235f)

public:
    C235f() = default;
    explicit C235f(CModel* model);
    ~C235f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C235g : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235g)

public:
    C235g() = default;
    explicit C235g(CModel* model);
    ~C235g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C235h : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235h)

public:
    C235h() = default;
    explicit C235h(CModel* model);
    ~C235h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// From here through C235t the classes answer just an index and a length; weight, width, thickness
// and outline are inherited.
class C235k : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235k)

public:
    C235k() = default;
    explicit C235k(CModel* model);
    ~C235k() override = default;

    int GetCatalogueIndex() override;
    // BuildOutline centres the strip on the origin, so a length of 4.5 puts the left tip at -2.25
    // + 0.01171875 = -2.23828125.
    double GetLength() override;
};

class C235l : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235l)

public:
    C235l() = default;
    explicit C235l(CModel* model);
    ~C235l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235m : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235m)

public:
    C235m() = default;
    explicit C235m(CModel* model);
    ~C235m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235n : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235n)

public:
    C235n() = default;
    explicit C235n(CModel* model);
    ~C235n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235p : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235p)

public:
    C235p() = default;
    explicit C235p(CModel* model);
    ~C235p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235q : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235q)

public:
    C235q() = default;
    explicit C235q(CModel* model);
    ~C235q() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235r : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235r)

public:
    C235r() = default;
    explicit C235r(CModel* model);
    ~C235r() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235s : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235s)

public:
    C235s() = default;
    explicit C235s(CModel* model);
    ~C235s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C235t : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C235t)

public:
    C235t() = default;
    explicit C235t(CModel* model);
    ~C235t() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Shaped like the plain strips above, but with its own weight in place of the inherited one.
class C806b : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C806b)

public:
    C806b() = default;
    explicit C806b(CModel* model);
    ~C806b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class CC329 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(CC329)

public:
    CC329() = default;
    explicit CC329(CModel* model);
    ~CC329() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // The only override of this query among the narrow strips here; the other classes keep the
    // answer they inherit.
    int HasCentreHole() override;
};

class CB698 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(CB698)

public:
    CB698() = default;
    explicit CB698(CModel* model);
    ~CB698() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Overridden together with PlaceHoles. The count and the positions describe the same holes, so
    // change them together.
    int GetHoleCount() override;
    void PlaceHoles() override;
};

// A bracket derived straight from CNarrowStrip, so it gets neither the end bends nor the middle
// reference hole of CNarrowDoubleAngleStrip and supplies both answers itself.
class C811 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C811)

public:
    C811() = default;
    explicit C811(CModel* model);
    ~C811() override = default;

    int GetCatalogueIndex() override;
    // The length of the flat strip: BuildOutline uses it in full and takes no account of the
    // bends.
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C811a : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C811a)

public:
    C811a() = default;
    explicit C811a(CModel* model);
    ~C811a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // Chosen by the class itself, as in C811, because the middle-hole rule belongs to the double
    // angle strips alone.
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

// Brings its own bends but keeps the inherited reference hole, unlike C811 and C811a.
class C812b : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C812b)

public:
    C812b() = default;
    explicit C812b(CModel* model);
    ~C812b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    void CreateDefaultBends() override;
};

class C812d : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C812d)

public:
    C812d() = default;
    explicit C812d(CModel* model);
    ~C812d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // Virtual, so this version runs in place of the inherited one; whatever the base would set up
    // is absent unless the override calls it.
    void CreateDefaultBends() override;
};

class C825 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C825)

public:
    C825() = default;
    explicit C825(CModel* model);
    ~C825() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    // GetHoleCount is not overridden alongside, so the placing has to suit the number of holes the
    // base class answers.
    void PlaceHoles() override;
    void CreateDefaultBends() override;
};

class C825a : public CNarrowStrip
{
    TV_DECLARE_SERIAL(C825a)

public:
    C825a() = default;
    explicit C825a(CModel* model);
    ~C825a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // The one class here that changes the end slot length. It leaves PlaceHoles inherited, so its
    // holes differ through this answer and not through placing code of its own.
    double GetEndSlotLength() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

// Like C812b and C812d, it answers its own weight and bends and leaves the reference hole to the
// base.
class CC330 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(CC330)

public:
    CC330() = default;
    explicit CC330(CModel* model);
    ~CC330() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    void CreateDefaultBends() override;
};

class CC331 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(CC331)

public:
    CC331() = default;
    explicit CC331(CModel* model);
    ~CC331() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // Sets this bracket apart from CC330, which has the same overrides except for this one.
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class CC483 : public CNarrowStrip
{
    TV_DECLARE_SERIAL(CC483)

public:
    CC483() = default;
    explicit CC483(CModel* model);
    ~CC483() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // The bends are this bracket's own; GetSpan plays no part, since CNarrowStrip does not declare
    // it.
    void CreateDefaultBends() override;
};

// Needs no bend code: CNarrowDoubleAngleStrip::CreateDefaultBends reads the length and span
// answered here and passes them on with the thickness of 0.024.
class C236a : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236a)

public:
    C236a() = default;
    explicit C236a(CModel* model);
    ~C236a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetSpan() override;
};

class C236b : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236b)

public:
    C236b() = default;
    explicit C236b(CModel* model);
    ~C236b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Replaces the default of 1.0. It affects the bends and not the outline, which is built from
    // length and width.
    double GetSpan() override;
};

class C236c : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236c)

public:
    C236c() = default;
    explicit C236c(CModel* model);
    ~C236c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetSpan() override;
};

// From here through C236h the span stays at the inherited 1.0, so these strips differ from one
// another in index and length.
class C236d : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236d)

public:
    C236d() = default;
    explicit C236d(CModel* model);
    ~C236d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C236e : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236e)

public:
    C236e() = default;
    explicit C236e(CModel* model);
    ~C236e() override = default;

    int GetCatalogueIndex() override;
    // Also the weight in grams, since none of the double angle classes here overrides GetWeight.
    double GetLength() override;
};

class C236f : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236f)

public:
    C236f() = default;
    explicit C236f(CModel* model);
    ~C236f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The reference hole comes from the hole count by integer division: five holes give index 2, the
// exact middle, while four also give index 2, the first hole past it.
class C236g : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236g)

public:
    C236g() = default;
    explicit C236g(CModel* model);
    ~C236g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C236h : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C236h)

public:
    C236h() = default;
    explicit C236h(CModel* model);
    ~C236h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Answers its own span again, as C236a, C236b and C236c do.
class C846a : public CNarrowDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C846a)

public:
    C846a() = default;
    explicit C846a(CModel* model);
    ~C846a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetSpan() override;
};
