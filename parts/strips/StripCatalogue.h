/*
 * Declares the concrete strips, which answer the virtual questions that CStrip's set-up and
 * drawing ask. CStrip derives the hole count, the hole row, the outline and the weight from those
 * answers, so a class overrides just what departs from the derived values. The answers have to
 * stay constant within a class, because unbent parts share a shape by class. The model constructor
 * serves new parts, while the default one leaves an object for the archive to fill through
 * Serialize.
 */
#pragma once

#include "parts/strips/Strip.h"

// The catalogue strips: each answers its catalogue index and the constants in
// which it differs from the family; the slotted ones lay out their holes.
class C001 : public CStrip
{
    // The archive writes the runtime class name and looks it up again on load, so a renamed class
    // can no longer be read from existing data.
    TV_DECLARE_SERIAL(C001)

public:
    C001() = default;
    // Virtual calls made while the CStrip base is under construction do not reach these overrides,
    // so set-up that needs GetLength has to run in this constructor's body.
    explicit C001(CModel* model);
    ~C001() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Feeds both the outline and the holes cut through the sheet, so the two stay in step.
    double GetThickness() override;
    double GetWeight() override;
};

// Overrides the same answers as C001 but derives from CStrip, so a change to C001 does not reach
// it.
class C001a : public CStrip
{
    TV_DECLARE_SERIAL(C001a)

public:
    C001a() = default;
    explicit C001a(CModel* model);
    ~C001a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

class C001b : public CStrip
{
    TV_DECLARE_SERIAL(C001b)

public:
    C001b() = default;
    explicit C001b(CModel* model);
    ~C001b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

// Thickness differs here but the weight rule does not: it remains length times 2.735, whatever
// GetThickness answers.
class C001c : public CStrip
{
    TV_DECLARE_SERIAL(C001c)

public:
    C001c() = default;
    explicit C001c(CModel* model);
    ~C001c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
};

class C001d : public CStrip
{
    TV_DECLARE_SERIAL(C001d)

public:
    C001d() = default;
    explicit C001d(CModel* model);
    ~C001d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
};

// Length alone decides the rest. A length of 2.5, for example, gives 5 holes from x = -1 to x = 1
// and a weight of 6.8375.
class C001e : public CStrip
{
    TV_DECLARE_SERIAL(C001e)

public:
    C001e() = default;
    explicit C001e(CModel* model);
    ~C001e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C001f : public CStrip
{
    TV_DECLARE_SERIAL(C001f)

public:
    C001f() = default;
    explicit C001f(CModel* model);
    ~C001f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
};

class C001g : public CStrip
{
    TV_DECLARE_SERIAL(C001g)

public:
    C001g() = default;
    explicit C001g(CModel* model);
    ~C001g() override = default;

    int GetCatalogueIndex() override;
    // Has to be a multiple of 0.5. With 2.3, GetHoleCount would answer 5 while PlaceHoles reaches
    // 4 positions, and none would equal the end position that takes the end slot.
    double GetLength() override;
};

class C001h : public CStrip
{
    TV_DECLARE_SERIAL(C001h)

public:
    C001h() = default;
    explicit C001h(CModel* model);
    ~C001h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C001k : public CStrip
{
    TV_DECLARE_SERIAL(C001k)

public:
    C001k() = default;
    explicit C001k(CModel* model);
    ~C001k() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Keeps the family thickness of 0.028 and replaces the weight rule only.
class C002 : public CStrip
{
    TV_DECLARE_SERIAL(C002)

public:
    C002() = default;
    explicit C002(CModel* model);
    ~C002() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C002a : public CStrip
{
    TV_DECLARE_SERIAL(C002a)

public:
    C002a() = default;
    explicit C002a(CModel* model);
    ~C002a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C002c : public CStrip
{
    TV_DECLARE_SERIAL(C002c)

public:
    C002c() = default;
    explicit C002c(CModel* model);
    ~C002c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C003 : public CStrip
{
    TV_DECLARE_SERIAL(C003)

public:
    C003() = default;
    explicit C003(CModel* model);
    ~C003() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C003a : public CStrip
{
    TV_DECLARE_SERIAL(C003a)

public:
    C003a() = default;
    explicit C003a(CModel* model);
    ~C003a() override = default;

    int GetCatalogueIndex() override;
    // Measured over the whole strip: the outer holes sit a quarter inch inside each end, on the
    // centres of the rounded corners.
    double GetLength() override;
};

class C004 : public CStrip
{
    TV_DECLARE_SERIAL(C004)

public:
    C004() = default;
    explicit C004(CModel* model);
    ~C004() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C005 : public CStrip
{
    TV_DECLARE_SERIAL(C005)

public:
    C005() = default;
    explicit C005(CModel* model);
    ~C005() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C006 : public CStrip
{
    TV_DECLARE_SERIAL(C006)

public:
    C006() = default;
    explicit C006(CModel* model);
    ~C006() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // An answer of 1 raises GetHoleCount by one and adds a round hole at x = 0 behind the row.
    // After a row of 12 it takes index 12, so the list needs 13 entries.
    int HasCentreHole() override;
};

// Leaves HasCentreHole at 0, unlike C006, so its holes are the plain row.
class C006a : public CStrip
{
    TV_DECLARE_SERIAL(C006a)

public:
    C006a() = default;
    explicit C006a(CModel* model);
    ~C006a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C006b : public CStrip
{
    TV_DECLARE_SERIAL(C006b)

public:
    C006b() = default;
    explicit C006b(CModel* model);
    ~C006b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C006n : public CStrip
{
    TV_DECLARE_SERIAL(C006n)

public:
    C006n() = default;
    explicit C006n(CModel* model);
    ~C006n() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};

// As the weight is inherited, a different thickness has no effect on it.
class C529 : public CStrip
{
    TV_DECLARE_SERIAL(C529)

public:
    C529() = default;
    explicit C529(CModel* model);
    ~C529() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
};

class C530 : public CStrip
{
    TV_DECLARE_SERIAL(C530)

public:
    C530() = default;
    explicit C530(CModel* model);
    ~C530() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

// Changes length, thickness and weight together; the width of 0.5 and the row still come from
// CStrip.
class C501 : public CStrip
{
    TV_DECLARE_SERIAL(C501)

public:
    C501() = default;
    explicit C501(CModel* model);
    ~C501() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

class C502 : public CStrip
{
    TV_DECLARE_SERIAL(C502)

public:
    C502() = default;
    explicit C502(CModel* model);
    ~C502() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

class C503 : public CStrip
{
    TV_DECLARE_SERIAL(C503)

public:
    C503() = default;
    explicit C503(CModel* model);
    ~C503() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
};

// The slots do not enter the weight, which is still length times 2.735.
class C055 : public CStrip
{
    TV_DECLARE_SERIAL(C055)

public:
    C055() = default;
    explicit C055(CModel* model);
    ~C055() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // A slot uses one list entry for the cut and one for each copy, so two entries per inch no
    // longer holds. This answer has to match the number that PlaceHoles fills.
    int GetHoleCount() override;
    void PlaceHoles() override;
};

class C055a : public CStrip
{
    TV_DECLARE_SERIAL(C055a)

public:
    C055a() = default;
    explicit C055a(CModel* model);
    ~C055a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // Two round holes and a slot with two copies, as PlaceShortSlottedHoles lays out, need 2 + 1 +
    // 2 = 5 entries.
    int GetHoleCount() override;
    void PlaceHoles() override;
};

class C534 : public CStrip
{
    TV_DECLARE_SERIAL(C534)

public:
    C534() = default;
    explicit C534(CModel* model);
    ~C534() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    int GetHoleCount() override;
    // Replaces the whole row, so GetEndSlotLength and HasCentreHole, which CStrip::PlaceHoles
    // consults, count only if this layout asks for them.
    void PlaceHoles() override;
};

class C055b : public CStrip
{
    TV_DECLARE_SERIAL(C055b)

public:
    C055b() = default;
    explicit C055b(CModel* model);
    ~C055b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    // PlaceFormedSlottedHoles needs 7 entries: one round hole and two slots of three entries each.
    int GetHoleCount() override;
    void PlaceHoles() override;
};

class C215 : public CStrip
{
    TV_DECLARE_SERIAL(C215)

public:
    C215() = default;
    explicit C215(CModel* model);
    ~C215() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    // GetHoleCount is inherited here, so the list is sized at two entries per inch, and the layout
    // has to fit within it.
    void PlaceHoles() override;
    // A new part is placed on this hole, so the choice depends on the order in which PlaceHoles
    // fills the list.
    CHole* GetReferenceHole() override;
    // Called by SetUpFromModel before AddHoles, so it cannot rely on the new part's holes.
    void CreateDefaultBends() override;
};

// Matches C215 except that it inherits CreateDefaultBends.
class C215a : public CStrip
{
    TV_DECLARE_SERIAL(C215a)

public:
    C215a() = default;
    explicit C215a(CModel* model);
    ~C215a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    CHole* GetReferenceHole() override;
};

// Shared layouts of classes with the same slots.
// Round holes at -0.75 and -0.25, then a half-inch slot at +0.5 with two copies.
void PlaceShortSlottedHoles(CStrip& strip);
// A round hole at the centre, then a half-inch slot near each end with two copies.
void PlaceFormedSlottedHoles(CStrip& strip);
// Hole 0, at the centre, when the part has its holes.
CHole* FirstHole(CPart& part);
