/*
 * Turns a general perforated sheet into concrete parts: these classes answer numbers through
 * virtual calls, while CFlatPlate does the hole layout, the outline and, unless overridden, the
 * weight. The base reads length and width in each of those calculations, so one pair of answers
 * drives the hole count, the grid, the edge and the area. Hole positions are worked out when
 * PlaceHoles runs, so the holes have to be added first and placed afterwards, the order
 * SetUpFromModel keeps.
 */
#pragma once

#include "parts/plates/FlatPlate.h"

// The catalogue flat plates: each answers its catalogue index, its size and
// the constants in which it differs from the family.
class C052a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C052a)

public:
    C052a() = default;
    // Set-up has to run from this class's own constructor body or later. While the CFlatPlate
    // constructor runs, virtual calls do not yet reach C052a, so the sizes declared below could
    // not be used to lay out the holes.
    explicit C052a(CModel* model);
    ~C052a() override = default;

    int GetCatalogueIndex() override;
    // Measured along x and kept to a multiple of 0.5. A length of 2.75 with a width of 2.5 would
    // make GetHoleCount answer 28, while PlaceHoles would visit 5 columns of 5 and stop at x =
    // 0.875, short of the 1.125 limit, so the last column would not be treated as an end column.
    double GetLength() override;
    double GetWidth() override;
    // Replaces the area formula of the base, so this figure does not follow a change to the length
    // or width and has to be kept in step by hand.
    double GetWeight() override;
};

class C052b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C052b)

public:
    C052b() = default;
    explicit C052b(CModel* model);
    ~C052b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C052c : public CFlatPlate
{
    TV_DECLARE_SERIAL(C052c)

public:
    C052c() = default;
    explicit C052c(CModel* model);
    ~C052c() override = default;

    int GetCatalogueIndex() override;
    // Has to be the same for every C052c. AddSharedShapeKey lets flat plates share a shape on the
    // ground that it follows from the class's constants; a length that varied by instance could
    // give one plate the drawing of another.
    double GetLength() override;
    double GetWidth() override;
};

class C052d : public CFlatPlate
{
    TV_DECLARE_SERIAL(C052d)

public:
    C052d() = default;
    explicit C052d(CModel* model);
    ~C052d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C052f : public CFlatPlate
{
    TV_DECLARE_SERIAL(C052f)

public:
    C052f() = default;
    explicit C052f(CModel* model);
    ~C052f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Measured along y, it sets the rows in each column: 2.5 gives endY = 1 and rows at -1, -0.5,
    // 0, 0.5 and 1. Hole indexes run column by column from 0, so the third hole of the second
    // column is 7 with five rows but 5 with three; a new width renumbers the holes.
    double GetWidth() override;
};

class C052g : public CFlatPlate
{
    TV_DECLARE_SERIAL(C052g)

public:
    C052g() = default;
    explicit C052g(CModel* model);
    ~C052g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C053a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C053a)

public:
    C053a() = default;
    explicit C053a(CModel* model);
    ~C053a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    // PlaceHoles hands this to the holes of the first and last columns and 0 to the rest.
    // GetEndHoleInset keeps the base's 0 here, so the slotted holes stay at their half-inch grid
    // positions.
    double GetEndSlotLength() override;
};

class C070 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C070)

public:
    C070() = default;
    explicit C070(CModel* model);
    ~C070() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    // Reaches both BuildOutline and PlaceHoles through the virtual call, so the sheet and the
    // thickness passed to its holes stay equal. Code that read kThickness directly would miss this
    // override and get 0.036.
    double GetThickness() override;
    // The base multiplies area by kWeightPerSquareInch without regard to thickness, so a plate
    // with its own thickness needs its own weight too, or it would weigh as much as a 0.036 sheet
    // of the same size.
    double GetWeight() override;
};

class C070a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C070a)

public:
    C070a() = default;
    explicit C070a(CModel* model);
    ~C070a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C070b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C070b)

public:
    C070b() = default;
    explicit C070b(CModel* model);
    ~C070b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C070c : public CFlatPlate
{
    TV_DECLARE_SERIAL(C070c)

public:
    C070c() = default;
    explicit C070c(CModel* model);
    ~C070c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C070d : public CFlatPlate
{
    TV_DECLARE_SERIAL(C070d)

public:
    C070d() = default;
    explicit C070d(CModel* model);
    ~C070d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C070e : public CFlatPlate
{
    TV_DECLARE_SERIAL(C070e)

public:
    C070e() = default;
    // With a null model SetUpFromModel returns before adding any holes. The plate still answers
    // its size, and GetHoleCount still gives the full grid, since it is calculated from the size
    // and not from m_holes.
    explicit C070e(CModel* model);
    ~C070e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C071 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C071)

public:
    C071() = default;
    explicit C071(CModel* model);
    ~C071() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C071a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C071a)

public:
    C071a() = default;
    explicit C071a(CModel* model);
    ~C071a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C071b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C071b)

public:
    C071b() = default;
    explicit C071b(CModel* model);
    ~C071b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C071c : public CFlatPlate
{
    TV_DECLARE_SERIAL(C071c)

public:
    C071c() = default;
    explicit C071c(CModel* model);
    ~C071c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C071d : public CFlatPlate
{
    TV_DECLARE_SERIAL(C071d)

public:
    C071d() = default;
    explicit C071d(CModel* model);
    ~C071d() override = default;

    int GetCatalogueIndex() override;
    // Half-inch multiples put endX on a multiple of 0.25, which a double holds exactly. The loop
    // in PlaceHoles can therefore add 0.5 again and again, compare with the limit directly and
    // still reach the last column.
    double GetLength() override;
    double GetWidth() override;
};

class C071e : public CFlatPlate
{
    TV_DECLARE_SERIAL(C071e)

public:
    C071e() = default;
    explicit C071e(CModel* model);
    ~C071e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C072 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C072)

public:
    C072() = default;
    explicit C072(CModel* model);
    ~C072() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C073 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073)

public:
    C073() = default;
    explicit C073(CModel* model);
    ~C073() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    // Holds for C073 alone. The lettered C073 plates below derive from CFlatPlate and not from
    // this class, so they keep the weight by area.
    double GetWeight() override;
};

class C073a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073a)

public:
    C073a() = default;
    explicit C073a(CModel* model);
    ~C073a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073b)

public:
    C073b() = default;
    explicit C073b(CModel* model);
    ~C073b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073c : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073c)

public:
    C073c() = default;
    explicit C073c(CModel* model);
    ~C073c() override = default;

    int GetCatalogueIndex() override;
    // The smallest length that leaves a grid is 0.5: endX becomes 0 and the single column at x = 0
    // counts as an end column. Anything shorter makes endX negative, so the loop visits no column
    // and places no hole.
    double GetLength() override;
    double GetWidth() override;
};

class C073d : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073d)

public:
    C073d() = default;
    explicit C073d(CModel* model);
    ~C073d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073e : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073e)

public:
    C073e() = default;
    explicit C073e(CModel* model);
    ~C073e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073f : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073f)

public:
    C073f() = default;
    explicit C073f(CModel* model);
    ~C073f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073g : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073g)

public:
    C073g() = default;
    explicit C073g(CModel* model);
    ~C073g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073h : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073h)

public:
    C073h() = default;
    explicit C073h(CModel* model);
    ~C073h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

// Its hole count comes from the inherited formula, which adds 0.5 because the cast cuts off the
// fraction: 5.5 by 2.5 gives 55.5 and so 55, and a product that came out just under 55 would still
// give 55.
class C073k : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073k)

public:
    C073k() = default;
    explicit C073k(CModel* model);
    ~C073k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073l : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073l)

public:
    C073l() = default;
    explicit C073l(CModel* model);
    ~C073l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073m : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073m)

public:
    C073m() = default;
    explicit C073m(CModel* model);
    ~C073m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073n : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073n)

public:
    C073n() = default;
    explicit C073n(CModel* model);
    ~C073n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C073p : public CFlatPlate
{
    TV_DECLARE_SERIAL(C073p)

public:
    C073p() = default;
    explicit C073p(CModel* model);
    ~C073p() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074)

public:
    // Does not run SetUpFromModel, so that routine adds and places no holes for a plate made this
    // way; PlaceHoles has nothing to lay out until the holes have been supplied by other means.
    C074() = default;
    explicit C074(CModel* model);
    ~C074() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C074a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074a)

public:
    C074a() = default;
    explicit C074a(CModel* model);
    ~C074a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074b)

public:
    C074b() = default;
    explicit C074b(CModel* model);
    ~C074b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074c : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074c)

public:
    C074c() = default;
    explicit C074c(CModel* model);
    ~C074c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074d : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074d)

public:
    C074d() = default;
    explicit C074d(CModel* model);
    ~C074d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074e : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074e)

public:
    C074e() = default;
    explicit C074e(CModel* model);
    ~C074e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074f : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074f)

public:
    C074f() = default;
    explicit C074f(CModel* model);
    ~C074f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074g : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074g)

public:
    C074g() = default;
    explicit C074g(CModel* model);
    ~C074g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

// Shares its flat shape only while HasBends is false. Once bent, it answers false from
// AddSharedShapeKey and draws its own.
class C074h : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074h)

public:
    C074h() = default;
    explicit C074h(CModel* model);
    ~C074h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074k : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074k)

public:
    C074k() = default;
    explicit C074k(CModel* model);
    ~C074k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074l : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074l)

public:
    C074l() = default;
    explicit C074l(CModel* model);
    ~C074l() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074m : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074m)

public:
    C074m() = default;
    explicit C074m(CModel* model);
    ~C074m() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C074n : public CFlatPlate
{
    TV_DECLARE_SERIAL(C074n)

public:
    C074n() = default;
    explicit C074n(CModel* model);
    ~C074n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C075 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C075)

public:
    C075() = default;
    explicit C075(CModel* model);
    ~C075() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C075a : public CFlatPlate
{
    TV_DECLARE_SERIAL(C075a)

public:
    C075a() = default;
    explicit C075a(CModel* model);
    ~C075a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C075b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C075b)

public:
    C075b() = default;
    explicit C075b(CModel* model);
    ~C075b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C075c : public CFlatPlate
{
    TV_DECLARE_SERIAL(C075c)

public:
    C075c() = default;
    explicit C075c(CModel* model);
    ~C075c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C510 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C510)

public:
    C510() = default;
    explicit C510(CModel* model);
    ~C510() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    // Takes no part in the hole grid: a new thickness changes the sheet and the value handed to
    // each hole, but neither the number of holes nor their positions.
    double GetThickness() override;
    double GetWeight() override;
};

class C511 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C511)

public:
    C511() = default;
    explicit C511(CModel* model);
    ~C511() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    // Belongs to the shared flat shape as much as the length and width do, so it has to be one
    // fixed value for the whole class.
    double GetThickness() override;
    double GetWeight() override;
};
