/*
 * Declares the catalogue's angle girder parts as thin classes in four groups, each group taking
 * its behaviour from one base: CAngleGirder, then CNarrowAngleGirder, CObtuseAngleGirder and
 * CGirderBracket. Code that holds a part through its base reaches the part's own index and length
 * by virtual call, and thirteen of the plain angle girders answer a weight of their own too. The
 * parts are siblings, so none inherits a figure from another with a similar name.
 * RegisterAngleGirderClasses stands apart from the classes and enters them in the shared table, so
 * a new part needs an entry there as well as a declaration here.
 */
#pragma once

#include "parts/strips/AngleGirder.h"

#include <array>

// The catalogue angle girders, narrow and obtuse angle girders and girder
// brackets: each answers its catalogue index, its length and, some, a weight.

class C007 : public CAngleGirder
{
    // The argument has to be the name of the enclosing class. When a block is copied to make a new
    // part, this line must change along with the class name, the constructors and the destructor,
    // or the serial support is declared for the wrong type.
    TV_DECLARE_SERIAL(C007)

public:
    // Declaring the constructor that takes a model suppresses the implicit default one, so this
    // line is what keeps the class constructible without arguments. An object made this way has
    // been given no model by its maker and starts with whatever the default constructor of
    // CAngleGirder sets up.
    C007() = default;
    // Marked explicit so that a bare CModel pointer never turns into a girder by itself. Passing a
    // model where a C007 is expected fails to compile instead of quietly building a temporary
    // part.
    explicit C007(CModel* model);
    // The override compiles only while the base destructor is virtual, which is also what lets a
    // part be deleted through a CAngleGirder pointer. If the base ever lost its virtual
    // destructor, the compiler would stop here rather than let such a delete become undefined.
    ~C007() override = default;

    // Answers for the class, not for a field declared here: no member in this block stores an
    // index. A caller with only a base pointer learns through this call which catalogue entry it
    // holds.
    int GetCatalogueIndex() override;
    // Like the other getters it is not const, so it cannot be called through a const reference or
    // a pointer to const. Adding const here alone would change the signature, and override would
    // then reject it; the base and every sibling would have to change together.
    double GetLength() override;
    // Present only where a part gives its own weight. Removing it still compiles as long as the
    // base has a body for it, but the part then silently answers the inherited weight instead of
    // its own.
    double GetWeight() override;
};

// Derives from CAngleGirder directly and not from C007, despite the shared number. A change to an
// override in C007 therefore has no effect here, and a dynamic_cast of a C007a to C007 gives null.
class C007a : public CAngleGirder
{
    TV_DECLARE_SERIAL(C007a)

public:
    C007a() = default;
    explicit C007a(CModel* model);
    ~C007a() override = default;

    // Needs a body of its own although C007 declares the same method, because the two classes
    // share only the base. The same holds for each lettered part below.
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// First of the parts without a weight override. Calling GetWeight on a C007b runs the version
// inherited through CAngleGirder, while the same call on a C007 or C007a runs the part's own.
class C007b : public CAngleGirder
{
    TV_DECLARE_SERIAL(C007b)

public:
    C007b() = default;
    explicit C007b(CModel* model);
    ~C007b() override = default;

    int GetCatalogueIndex() override;
    // The length is still overridden where the weight is not, so an inherited weight method that
    // asks for the length through the virtual call would get this part's figure.
    double GetLength() override;
};

class C007c : public CAngleGirder
{
    TV_DECLARE_SERIAL(C007c)

public:
    C007c() = default;
    explicit C007c(CModel* model);
    ~C007c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Last of the C007 group, whose letters run from a to d without a gap. Only the first two of its
// five classes override the weight.
class C007d : public CAngleGirder
{
    TV_DECLARE_SERIAL(C007d)

public:
    C007d() = default;
    explicit C007d(CModel* model);
    ~C007d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Starts the second group, again directly under CAngleGirder. Nothing in the type system ties the
// C008 parts together: code that must treat them as one family has to go by the catalogue index or
// by a list of the classes.
class C008 : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008)

public:
    C008() = default;
    explicit C008(CModel* model);
    ~C008() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Overridden in C008, C008a and C008b only. The split falls one part later than in the C007
    // group, so the letter alone does not tell whether a part has its own weight.
    double GetWeight() override;
};

class C008a : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008a)

public:
    C008a() = default;
    explicit C008a(CModel* model);
    ~C008a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C008b : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008b)

public:
    C008b() = default;
    explicit C008b(CModel* model);
    ~C008b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// From here to C008g the weight is the inherited one. To give one of these parts its own figure,
// both the declaration here and a body are needed, since a body without a declaration does not
// compile.
class C008c : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008c)

public:
    C008c() = default;
    explicit C008c(CModel* model);
    ~C008c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C008d : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008d)

public:
    C008d() = default;
    explicit C008d(CModel* model);
    ~C008d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C008e : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008e)

public:
    C008e() = default;
    explicit C008e(CModel* model);
    ~C008e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C008f : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008f)

public:
    C008f() = default;
    explicit C008f(CModel* model);
    ~C008f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Ends the C008 group at eight classes, three with their own weight and five without.
class C008g : public CAngleGirder
{
    TV_DECLARE_SERIAL(C008g)

public:
    C008g() = default;
    explicit C008g(CModel* model);
    ~C008g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// In this group all eight classes override the weight, unlike the two groups before it. A new C009
// part that leaves the method out would compile and stand out only by its inherited answer.
class C009 : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009)

public:
    C009() = default;
    explicit C009(CModel* model);
    ~C009() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C009a : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009a)

public:
    C009a() = default;
    explicit C009a(CModel* model);
    ~C009a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C009b : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009b)

public:
    C009b() = default;
    explicit C009b(CModel* model);
    ~C009b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C009c : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009c)

public:
    C009c() = default;
    explicit C009c(CModel* model);
    ~C009c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C009d : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009d)

public:
    C009d() = default;
    explicit C009d(CModel* model);
    ~C009d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C009e : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009e)

public:
    C009e() = default;
    explicit C009e(CModel* model);
    ~C009e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C009f : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009f)

public:
    C009f() = default;
    explicit C009f(CModel* model);
    ~C009f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// The suffix jumps from f to l; there is no C009g to C009k here. Code that builds names by
// counting through the letters would ask for classes that are not declared.
class C009l : public CAngleGirder
{
    TV_DECLARE_SERIAL(C009l)

public:
    C009l() = default;
    explicit C009l(CModel* model);
    ~C009l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // The last weight override in the declarations. The narrow girders, obtuse girders and
    // brackets that follow leave the weight to their bases.
    double GetWeight() override;
};

// The base changes here to CNarrowAngleGirder, and with it everything the part does not override.
// Moving a class between the groups therefore changes more than its index and length, even though
// the block reads the same.
class C275 : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275)

public:
    C275() = default;
    // The model goes in as a raw pointer, and the signature says nothing about who owns it. The
    // defaulted destructor below has no code of its own to release it, so any such duty would lie
    // with the base.
    explicit C275(CModel* model);
    ~C275() override = default;

    int GetCatalogueIndex() override;
    // One of just two overrides in a narrow girder. The twenty classes of this group differ from
    // one another in these two answers and in their type, not in any behaviour declared here.
    double GetLength() override;
};

class C275a : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275a)

public:
    C275a() = default;
    explicit C275a(CModel* model);
    ~C275a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275b : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275b)

public:
    C275b() = default;
    explicit C275b(CModel* model);
    ~C275b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275c : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275c)

public:
    C275c() = default;
    explicit C275c(CModel* model);
    ~C275c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275d : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275d)

public:
    C275d() = default;
    explicit C275d(CModel* model);
    ~C275d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275e : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275e)

public:
    C275e() = default;
    explicit C275e(CModel* model);
    ~C275e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275f : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275f)

public:
    C275f() = default;
    explicit C275f(CModel* model);
    ~C275f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275g : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275g)

public:
    C275g() = default;
    explicit C275g(CModel* model);
    ~C275g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275h : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275h)

public:
    C275h() = default;
    explicit C275h(CModel* model);
    ~C275h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Follows C275h directly, since there is no C275i. The letter j is used in this group only; the
// obtuse girders and brackets go from h straight to k.
class C275j : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275j)

public:
    C275j() = default;
    explicit C275j(CModel* model);
    ~C275j() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275k : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275k)

public:
    C275k() = default;
    explicit C275k(CModel* model);
    ~C275k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275l : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275l)

public:
    C275l() = default;
    explicit C275l(CModel* model);
    ~C275l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275m : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275m)

public:
    C275m() = default;
    explicit C275m(CModel* model);
    ~C275m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275n : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275n)

public:
    C275n() = default;
    explicit C275n(CModel* model);
    ~C275n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The letter o is left out as well, so p comes straight after n. With i and o missing, the plain
// number and nineteen letters up to u make the twenty classes.
class C275p : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275p)

public:
    C275p() = default;
    explicit C275p(CModel* model);
    ~C275p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275q : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275q)

public:
    C275q() = default;
    explicit C275q(CModel* model);
    ~C275q() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275r : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275r)

public:
    C275r() = default;
    explicit C275r(CModel* model);
    ~C275r() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275s : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275s)

public:
    C275s() = default;
    explicit C275s(CModel* model);
    ~C275s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C275t : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275t)

public:
    C275t() = default;
    explicit C275t(CModel* model);
    ~C275t() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Last of the narrow girders. Each one is a separate type to the serial macro and so to anything
// that tells parts apart by class, which is why parts that differ only in length are not one class
// with a length field.
class C275u : public CNarrowAngleGirder
{
    TV_DECLARE_SERIAL(C275u)

public:
    C275u() = default;
    explicit C275u(CModel* model);
    ~C275u() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The obtuse girders take their behaviour from CObtuseAngleGirder. As in the narrow group, a part
// adds no drawing, hole or outline method here, so a change of shape for the whole group belongs
// in the base and not in these blocks.
class C242 : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242)

public:
    C242() = default;
    explicit C242(CModel* model);
    ~C242() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242a : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242a)

public:
    C242a() = default;
    explicit C242a(CModel* model);
    ~C242a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242b : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242b)

public:
    C242b() = default;
    explicit C242b(CModel* model);
    ~C242b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242c : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242c)

public:
    C242c() = default;
    explicit C242c(CModel* model);
    ~C242c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242d : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242d)

public:
    C242d() = default;
    explicit C242d(CModel* model);
    ~C242d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242e : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242e)

public:
    C242e() = default;
    explicit C242e(CModel* model);
    ~C242e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242f : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242f)

public:
    C242f() = default;
    explicit C242f(CModel* model);
    ~C242f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242g : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242g)

public:
    C242g() = default;
    explicit C242g(CModel* model);
    ~C242g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242h : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242h)

public:
    C242h() = default;
    explicit C242h(CModel* model);
    ~C242h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Both i and j are missing before this class, so a suffix found among the narrow girders need not
// exist here: there is a C275j but no C242j.
class C242k : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242k)

public:
    C242k() = default;
    explicit C242k(CModel* model);
    ~C242k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242l : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242l)

public:
    C242l() = default;
    explicit C242l(CModel* model);
    ~C242l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242m : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242m)

public:
    C242m() = default;
    explicit C242m(CModel* model);
    ~C242m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242n : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242n)

public:
    C242n() = default;
    explicit C242n(CModel* model);
    ~C242n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Comes straight after C242n. The group has nineteen classes, one fewer than the narrow girders,
// and the difference is the missing j.
class C242p : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242p)

public:
    C242p() = default;
    explicit C242p(CModel* model);
    ~C242p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242q : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242q)

public:
    C242q() = default;
    explicit C242q(CModel* model);
    ~C242q() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242r : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242r)

public:
    C242r() = default;
    explicit C242r(CModel* model);
    ~C242r() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242s : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242s)

public:
    C242s() = default;
    explicit C242s(CModel* model);
    ~C242s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242t : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242t)

public:
    C242t() = default;
    explicit C242t(CModel* model);
    ~C242t() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C242u : public CObtuseAngleGirder
{
    TV_DECLARE_SERIAL(C242u)

public:
    C242u() = default;
    explicit C242u(CModel* model);
    ~C242u() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The girder brackets close the list, under CGirderBracket. They are declared in the same form as
// the girders, so they too are told apart by index and length.
class C161 : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161)

public:
    C161() = default;
    explicit C161(CModel* model);
    ~C161() override = default;

    int GetCatalogueIndex() override;
    // Pairs with the index above: the two bodies are separate, so nothing in the compiler checks
    // that the length belongs to the index. When a block is copied for a new bracket, both answers
    // have to be changed.
    double GetLength() override;
};

class C161a : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161a)

public:
    C161a() = default;
    explicit C161a(CModel* model);
    ~C161a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161b : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161b)

public:
    C161b() = default;
    explicit C161b(CModel* model);
    ~C161b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161c : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161c)

public:
    C161c() = default;
    explicit C161c(CModel* model);
    ~C161c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161d : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161d)

public:
    C161d() = default;
    explicit C161d(CModel* model);
    ~C161d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161e : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161e)

public:
    C161e() = default;
    explicit C161e(CModel* model);
    ~C161e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161f : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161f)

public:
    C161f() = default;
    explicit C161f(CModel* model);
    ~C161f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161g : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161g)

public:
    C161g() = default;
    explicit C161g(CModel* model);
    ~C161g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161h : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161h)

public:
    C161h() = default;
    explicit C161h(CModel* model);
    ~C161h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Uses the same letters as the obtuse girders, with i, j and o left out, so each C242 suffix has a
// C161 counterpart. The match is in the names only; no declaration links a bracket to a girder.
class C161k : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161k)

public:
    C161k() = default;
    explicit C161k(CModel* model);
    ~C161k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161l : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161l)

public:
    C161l() = default;
    explicit C161l(CModel* model);
    ~C161l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161m : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161m)

public:
    C161m() = default;
    explicit C161m(CModel* model);
    ~C161m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161n : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161n)

public:
    C161n() = default;
    explicit C161n(CModel* model);
    ~C161n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161p : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161p)

public:
    C161p() = default;
    explicit C161p(CModel* model);
    ~C161p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161q : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161q)

public:
    C161q() = default;
    explicit C161q(CModel* model);
    ~C161q() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161r : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161r)

public:
    C161r() = default;
    explicit C161r(CModel* model);
    ~C161r() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161s : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161s)

public:
    C161s() = default;
    explicit C161s(CModel* model);
    ~C161s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C161t : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161t)

public:
    C161t() = default;
    explicit C161t(CModel* model);
    ~C161t() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The last class, and the nineteenth bracket. One added after it is known to the compiler at once
// but still has to be entered by the function below to be in the registration table.
class C161u : public CGirderBracket
{
    TV_DECLARE_SERIAL(C161u)

public:
    C161u() = default;
    explicit C161u(CModel* model);
    ~C161u() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Enters every angle girder and girder bracket class in the shared
// registration table; answers whether the table took all of them.
bool RegisterAngleGirderClasses();
