/*
 * Declares one class per catalogue girder, each supplying little more than an index and a length.
 * CFlatGirder and CNarrowFlatGirder turn that length into the hole count, the hole rows, the
 * outline and, unless overridden, the weight. The direct base therefore decides the cross-section:
 * the C103 classes, C507 and C508 are wide, and the C280 classes are narrow. A new class also has
 * to be entered by RegisterFlatGirderClasses, declared at the end.
 */
#pragma once

#include "parts/strips/FlatGirder.h"

#include <array>

// The catalogue flat girders and narrow flat girders: each answers its catalogue
// index, its length and, some, a weight or thickness.

class C103 : public CFlatGirder
{
    // Goes with a TV_IMPLEMENT_SERIAL that names the class and its direct base, so changing the
    // base means changing both places.
    TV_DECLARE_SERIAL(C103)

public:
    // Construction without a model does not reach SetUpFromModel, so no holes are added by this
    // class or CFlatGirder.
    C103() = default;
    // Virtual calls reach this class's GetLength only once the base constructors have finished, so
    // a hole layout that depends on the length cannot be made in the CFlatGirder constructor.
    explicit C103(CModel* model);
    ~C103() override = default;

    int GetCatalogueIndex() override;
    // The hole count is int(4 * length): 5.5 gives 22 holes. The cast truncates, so a length that
    // is not a multiple of a quarter inch loses the fraction.
    double GetLength() override;
    // Replaces the base's length times weight per inch, so a change of length does not carry over
    // to this weight.
    double GetWeight() override;
};

// Row spacing, slot length, width and thickness are all inherited, so this girder differs from its
// neighbours only in the values declared here.
class C103a : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103a)

public:
    C103a() = default;
    explicit C103a(CModel* model);
    ~C103a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103b : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103b)

public:
    C103b() = default;
    explicit C103b(CModel* model);
    ~C103b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// The inherited frame offset of a quarter inch across does not depend on the length, so it is the
// same for this girder as for the longer and shorter ones.
class C103c : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103c)

public:
    C103c() = default;
    explicit C103c(CModel* model);
    ~C103c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103d : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103d)

public:
    C103d() = default;
    explicit C103d(CModel* model);
    ~C103d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103e : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103e)

public:
    C103e() = default;
    explicit C103e(CModel* model);
    ~C103e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103f : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103f)

public:
    C103f() = default;
    explicit C103f(CModel* model);
    ~C103f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// The inherited PlaceHoles makes no bends and leaves the user's own in place, so laying the holes
// out again does not flatten a bent girder.
class C103g : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103g)

public:
    C103g() = default;
    explicit C103g(CModel* model);
    ~C103g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103h : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103h)

public:
    C103h() = default;
    explicit C103h(CModel* model);
    ~C103h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// The suffix goes from h to k, so it cannot serve as a position in the list; GetCatalogueIndex
// gives the number.
class C103k : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103k)

public:
    C103k() = default;
    explicit C103k(CModel* model);
    ~C103k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103l : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103l)

public:
    C103l() = default;
    explicit C103l(CModel* model);
    ~C103l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// Declares no weight, so CFlatGirder computes it as the length times CAngleGirder::kWeightPerInch
// and it follows any change of length.
class C103m : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103m)

public:
    C103m() = default;
    explicit C103m(CModel* model);
    ~C103m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C103n : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103n)

public:
    C103n() = default;
    explicit C103n(CModel* model);
    ~C103n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C103p : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103p)

public:
    C103p() = default;
    explicit C103p(CModel* model);
    ~C103p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C103q : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103q)

public:
    C103q() = default;
    explicit C103q(CModel* model);
    ~C103q() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Has its own weight again, between neighbours that use the computed one, so check each class
// before changing the weight per inch.
class C103r : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103r)

public:
    C103r() = default;
    explicit C103r(CModel* model);
    ~C103r() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C103s : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103s)

public:
    C103s() = default;
    explicit C103s(CModel* model);
    ~C103s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C103t : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103t)

public:
    C103t() = default;
    explicit C103t(CModel* model);
    ~C103t() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// The last of the C103 classes, with its weight computed from the length.
class C103u : public CFlatGirder
{
    TV_DECLARE_SERIAL(C103u)

public:
    C103u() = default;
    explicit C103u(CModel* model);
    ~C103u() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C507 : public CFlatGirder
{
    TV_DECLARE_SERIAL(C507)

public:
    C507() = default;
    explicit C507(CModel* model);
    ~C507() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // The inherited BuildOutline asks for the thickness through the virtual call, so this value
    // reaches the outline without another override.
    double GetThickness() override;
    // The base's weight formula takes no account of thickness, so a girder with its own thickness
    // needs its weight given separately.
    double GetWeight() override;
};

// Overrides the same four values as C507; the width and hole rows remain those of CFlatGirder.
class C508 : public CFlatGirder
{
    TV_DECLARE_SERIAL(C508)

public:
    C508() = default;
    explicit C508(CModel* model);
    ~C508() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

// From here on the base is CNarrowFlatGirder, which replaces the row spacing, slot length, width,
// thickness, weight and outline. Hole placement still runs through CFlatGirder::PlaceHoles, which
// picks up the narrow values.
class C280 : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280)

public:
    C280() = default;
    explicit C280(CModel* model);
    ~C280() override = default;

    int GetCatalogueIndex() override;
    // The hole count rule is not overridden by the narrow base, so a narrow girder has as many
    // holes as a wide one of equal length.
    double GetLength() override;
};

class C280a : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280a)

public:
    C280a() = default;
    explicit C280a(CModel* model);
    ~C280a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The weight is the length times CNarrowAngleGirder::kWeightPerInch, as none of the C280 classes
// overrides it.
class C280b : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280b)

public:
    C280b() = default;
    explicit C280b(CModel* model);
    ~C280b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280c : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280c)

public:
    C280c() = default;
    explicit C280c(CModel* model);
    ~C280c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280d : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280d)

public:
    C280d() = default;
    explicit C280d(CModel* model);
    ~C280d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280e : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280e)

public:
    C280e() = default;
    explicit C280e(CModel* model);
    ~C280e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The narrow base keeps the quarter inch frame offset of CFlatGirder, although its rows are spaced
// by its own constant.
class C280f : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280f)

public:
    C280f() = default;
    explicit C280f(CModel* model);
    ~C280f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280g : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280g)

public:
    C280g() = default;
    explicit C280g(CModel* model);
    ~C280g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280h : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280h)

public:
    C280h() = default;
    explicit C280h(CModel* model);
    ~C280h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280j : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280j)

public:
    C280j() = default;
    explicit C280j(CModel* model);
    ~C280j() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280k : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280k)

public:
    C280k() = default;
    explicit C280k(CModel* model);
    ~C280k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Its outline comes from BuildNarrowOutline rather than the wide girders' BuildDevelopedOutline,
// with the length declared here as input.
class C280l : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280l)

public:
    C280l() = default;
    explicit C280l(CModel* model);
    ~C280l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280m : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280m)

public:
    C280m() = default;
    explicit C280m(CModel* model);
    ~C280m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280n : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280n)

public:
    C280n() = default;
    explicit C280n(CModel* model);
    ~C280n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280p : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280p)

public:
    C280p() = default;
    explicit C280p(CModel* model);
    ~C280p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280q : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280q)

public:
    C280q() = default;
    explicit C280q(CModel* model);
    ~C280q() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280r : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280r)

public:
    C280r() = default;
    explicit C280r(CModel* model);
    ~C280r() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280s : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280s)

public:
    C280s() = default;
    explicit C280s(CModel* model);
    ~C280s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C280t : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280t)

public:
    C280t() = default;
    explicit C280t(CModel* model);
    ~C280t() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The length is the only dimension this class sets, so changing it alters the holes, outline and
// weight together.
class C280u : public CNarrowFlatGirder
{
    TV_DECLARE_SERIAL(C280u)

public:
    C280u() = default;
    explicit C280u(CModel* model);
    ~C280u() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Enters every flat girder class in the shared registration table; answers
// whether the table took all of them.
bool RegisterFlatGirderClasses();
