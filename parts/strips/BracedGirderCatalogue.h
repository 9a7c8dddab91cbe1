/*
 * Declares the concrete girders, which differ from their bases mainly in the length they answer.
 * From that length the bases work out the weight, the edge holes, the lattice and the outline, so
 * a new size needs no geometry of its own. The base class picks the lattice: one zigzag, or the
 * crossed bars with closed or open ends. Names ending in _2 are closed doubles and those ending in
 * _3 open doubles, but a letter suffix says nothing about the lattice. CC371 stands apart, as it
 * replaces the placing and the outline too.
 */
#pragma once

#include "parts/strips/BracedGirder.h"

#include <array>

// The catalogue braced girders: single, double with closed ends, double with
// open ends, and the bent braced girder. Each answers its catalogue index and
// its length.

class C097 : public CBracedGirder
{
    TV_DECLARE_SERIAL(C097)

public:
    C097() = default;
    // Takes the model the girder belongs to; the defaulted constructor passes none on to the
    // bases.
    explicit C097(CModel* model);
    ~C097() override = default;

    int GetCatalogueIndex() override;
    // Counting, placing and outlining each ask for the length anew, so it must answer the same
    // value every time or the indices stop matching the count.
    double GetLength() override;
};

// A closed double: at length 12.5 it would count 50 edge holes, 34 lattice openings and 4 end
// corners, 88 in all.
class C097_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C097_2)

public:
    C097_2() = default;
    explicit C097_2(CModel* model);
    ~C097_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// An open double has no corner openings, so length 12.5 would count 84; its ends are shaped by the
// outline instead.
class C097_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C097_3)

public:
    C097_3() = default;
    explicit C097_3(CModel* model);
    ~C097_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// A closed double in spite of its plain letter suffix, unlike C099a or C100a, which are single.
class C097a : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C097a)

public:
    C097a() = default;
    explicit C097a(CModel* model);
    ~C097a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// A single zigzag: length 12.5 would count 50 edge holes and 12 openings.
class C098 : public CBracedGirder
{
    TV_DECLARE_SERIAL(C098)

public:
    C098() = default;
    explicit C098(CModel* model);
    ~C098() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Inherits the narrower bar of the doubles, 0.1953125 against 0.21875 for the single girders.
class C098_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C098_2)

public:
    C098_2() = default;
    explicit C098_2(CModel* model);
    ~C098_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Uses the crossed lattice placing unchanged; only the count and the outline come from the open
// base.
class C098_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C098_3)

public:
    C098_3() = default;
    explicit C098_3(CModel* model);
    ~C098_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// The weight follows from the length at 3.2 per inch, so none is declared here.
class C099 : public CBracedGirder
{
    TV_DECLARE_SERIAL(C099)

public:
    C099() = default;
    explicit C099(CModel* model);
    ~C099() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// A whole-inch length would give this base three end openings, any half-inch length four.
class C099_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C099_2)

public:
    C099_2() = default;
    explicit C099_2(CModel* model);
    ~C099_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Shares its lattice with the closed form but leaves out the solid end bars.
class C099_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C099_3)

public:
    C099_3() = default;
    explicit C099_3(CModel* model);
    ~C099_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Single zigzag, with closed and open doubles declared next to it.
class C099a : public CBracedGirder
{
    TV_DECLARE_SERIAL(C099a)

public:
    C099a() = default;
    explicit C099a(CModel* model);
    ~C099a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Its end openings come after the lattice ones in the hole numbering.
class C099a_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C099a_2)

public:
    C099a_2() = default;
    explicit C099a_2(CModel* model);
    ~C099a_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Open counterpart of C099a_2, two openings below the count of a closed double of equal half-inch
// length.
class C099a_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C099a_3)

public:
    C099a_3() = default;
    explicit C099a_3(CModel* model);
    ~C099a_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Its lattice starts at hole int(4 * length), straight after the edge rows.
class C099b : public CBracedGirder
{
    TV_DECLARE_SERIAL(C099b)

public:
    C099b() = default;
    explicit C099b(CModel* model);
    ~C099b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Keeps a solid bar of kEndBar, 0.2244, across each end.
class C099b_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C099b_2)

public:
    C099b_2() = default;
    explicit C099b_2(CModel* model);
    ~C099b_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Here kEndBar sets where the short end face stands, not a bar.
class C099b_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C099b_3)

public:
    C099b_3() = default;
    explicit C099b_3(CModel* model);
    ~C099b_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Declared as a single zigzag only, like C099d and C099e.
class C099c : public CBracedGirder
{
    TV_DECLARE_SERIAL(C099c)

public:
    C099c() = default;
    explicit C099c(CModel* model);
    ~C099c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C099d : public CBracedGirder
{
    TV_DECLARE_SERIAL(C099d)

public:
    C099d() = default;
    explicit C099d(CModel* model);
    ~C099d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C099e : public CBracedGirder
{
    TV_DECLARE_SERIAL(C099e)

public:
    C099e() = default;
    explicit C099e(CModel* model);
    ~C099e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Single form; the doubles C100_2 and C100_3 take their own lengths, not this one's.
class C100 : public CBracedGirder
{
    TV_DECLARE_SERIAL(C100)

public:
    C100() = default;
    explicit C100(CModel* model);
    ~C100() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C100_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C100_2)

public:
    C100_2() = default;
    explicit C100_2(CModel* model);
    ~C100_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Derives from the open base, not from C100, so a change to C100 does not reach it.
class C100_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C100_3)

public:
    C100_3() = default;
    explicit C100_3(CModel* model);
    ~C100_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C100a : public CBracedGirder
{
    TV_DECLARE_SERIAL(C100a)

public:
    C100a() = default;
    explicit C100a(CModel* model);
    ~C100a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C100a_2 : public CBracedGirderDoubleClosed
{
    TV_DECLARE_SERIAL(C100a_2)

public:
    C100a_2() = default;
    explicit C100a_2(CModel* model);
    ~C100a_2() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C100a_3 : public CBracedGirderDoubleOpen
{
    TV_DECLARE_SERIAL(C100a_3)

public:
    C100a_3() = default;
    explicit C100a_3(CModel* model);
    ~C100a_3() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Declared as a single zigzag only, with no double forms.
class C100b : public CBracedGirder
{
    TV_DECLARE_SERIAL(C100b)

public:
    C100b() = default;
    explicit C100b(CModel* model);
    ~C100b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Derives straight from the common base, so it inherits neither lattice placing and has to count
// and place its openings itself. Bar width, thickness and weight per inch remain those of the
// single girder.
class CC371 : public CBracedGirderBase
{
    TV_DECLARE_SERIAL(CC371)

public:
    CC371() = default;
    explicit CC371(CModel* model);
    ~CC371() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Must cover every index that this class's own PlaceHoles fills, edge rows included.
    int GetHoleCount() override;
    int HasExtraTransform() override;
    void PlaceHoles() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Goes with HasExtraTransform; the two overrides should change together.
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Enters every braced girder class in the shared registration table; answers
// whether the table took all of them.
bool RegisterBracedGirderClasses();
