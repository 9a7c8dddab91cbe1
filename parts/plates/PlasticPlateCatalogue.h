/*
 * Declares the concrete plates of three families, each class supplying its own catalogue index,
 * length and width and, in many cases, its own weight. The rest of their behaviour comes from the
 * bases: CPlasticPlate sets the sheet thickness, CTransparentPlate adds blended drawing on top of
 * that, and CStripPlate drops the centre hole and works out a weight from the area. Base code asks
 * for the sizes through virtual calls, so it sees the values of the actual class once that class
 * is being constructed. No class here derives from another one here, so a change to one reaches
 * none of its siblings.
 */
#pragma once

#include "parts/plates/PlasticPlates.h"

// The catalogue plastic, transparent and strip plates.

class C194 : public CPlasticPlate
{
    TV_DECLARE_SERIAL(C194)

public:
    C194() = default;
    // Set-up that depends on the plate's size belongs in this constructor and not in a base one:
    // while a base constructor runs, virtual calls such as GetLength do not yet reach this class.
    // Being explicit, it also keeps a bare model pointer from turning into a plate by conversion.
    explicit C194(CModel* model);
    ~C194() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Takes its thickness of 0.0164 from CPlasticPlate, as C194 does, but inherits nothing from C194,
// so all four figures have to be given again.
class C194a : public CPlasticPlate
{
    TV_DECLARE_SERIAL(C194a)

public:
    C194a() = default;
    explicit C194a(CModel* model);
    ~C194a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C194b : public CPlasticPlate
{
    TV_DECLARE_SERIAL(C194b)

public:
    C194b() = default;
    explicit C194b(CModel* model);
    ~C194b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C194c : public CPlasticPlate
{
    TV_DECLARE_SERIAL(C194c)

public:
    C194c() = default;
    explicit C194c(CModel* model);
    ~C194c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C194d : public CPlasticPlate
{
    TV_DECLARE_SERIAL(C194d)

public:
    C194d() = default;
    explicit C194d(CModel* model);
    ~C194d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C194e : public CPlasticPlate
{
    TV_DECLARE_SERIAL(C194e)

public:
    C194e() = default;
    explicit C194e(CModel* model);
    ~C194e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Drawn through CTransparentPlate, which switches GL_BLEND on before the plastic plate's drawing
// and off after it, and which answers 1 to IsTranslucent. An override of DrawGeometry here would
// have to keep that pair together, or later parts would be drawn blended. Side faces take the main
// material, so replacing ApplyMainMaterial changes both.
class C193 : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193)

public:
    C193() = default;
    explicit C193(CModel* model);
    ~C193() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C193a : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193a)

public:
    C193a() = default;
    explicit C193a(CModel* model);
    ~C193a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C193b : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193b)

public:
    C193b() = default;
    explicit C193b(CModel* model);
    ~C193b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C193c : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193c)

public:
    C193c() = default;
    explicit C193c(CModel* model);
    ~C193c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C193d : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193d)

public:
    C193d() = default;
    explicit C193d(CModel* model);
    ~C193d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C193e : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193e)

public:
    C193e() = default;
    explicit C193e(CModel* model);
    ~C193e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Reaches CPlasticPlate by way of CTransparentPlate, so a change to the plastic thickness alters
// the see-through plates along with the opaque ones.
class C193f : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193f)

public:
    C193f() = default;
    explicit C193f(CModel* model);
    ~C193f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C193g : public CTransparentPlate
{
    TV_DECLARE_SERIAL(C193g)

public:
    C193g() = default;
    explicit C193g(CModel* model);
    ~C193g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Gives its own GetWeight in place of the area formula in CStripPlate. That weight is not passed
// on to C195a and the others of similar name, which derive from the strip base directly.
class C195 : public CStripPlate
{
    TV_DECLARE_SERIAL(C195)

public:
    C195() = default;
    explicit C195(CModel* model);
    ~C195() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Without a GetWeight of its own, this plate is weighed by CStripPlate as length times 1.92 times
// width. A strip answering 2.5 by 1.5 would weigh 2.5 * 1.92 * 1.5 = 7.2, so correcting either
// size also moves the weight.
class C195a : public CStripPlate
{
    TV_DECLARE_SERIAL(C195a)

public:
    C195a() = default;
    explicit C195a(CModel* model);
    ~C195a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C195b : public CStripPlate
{
    TV_DECLARE_SERIAL(C195b)

public:
    C195b() = default;
    explicit C195b(CModel* model);
    ~C195b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C195c : public CStripPlate
{
    TV_DECLARE_SERIAL(C195c)

public:
    C195c() = default;
    explicit C195c(CModel* model);
    ~C195c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C195d : public CStripPlate
{
    TV_DECLARE_SERIAL(C195d)

public:
    C195d() = default;
    explicit C195d(CModel* model);
    ~C195d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

// Weighed by area too; a catalogue weight that departs from the formula needs an override here, as
// C195 has.
class C195e : public CStripPlate
{
    TV_DECLARE_SERIAL(C195e)

public:
    C195e() = default;
    explicit C195e(CModel* model);
    ~C195e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

// Has its own weight, while thickness still comes from CStripPlate. That base keeps a kThickness
// separate from the plastic plates' constant of equal value, so changing one leaves the other as
// it was.
class C196 : public CStripPlate
{
    TV_DECLARE_SERIAL(C196)

public:
    C196() = default;
    explicit C196(CModel* model);
    ~C196() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Falls back on the area weight, not on the one C196 declares.
class C196a : public CStripPlate
{
    TV_DECLARE_SERIAL(C196a)

public:
    C196a() = default;
    explicit C196a(CModel* model);
    ~C196a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C196f : public CStripPlate
{
    TV_DECLARE_SERIAL(C196f)

public:
    C196f() = default;
    explicit C196f(CModel* model);
    ~C196f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

class C196g : public CStripPlate
{
    TV_DECLARE_SERIAL(C196g)

public:
    C196g() = default;
    explicit C196g(CModel* model);
    ~C196g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};

// States its weight itself, so a change to its length or width does not pass through the strip
// base's formula.
class C197 : public CStripPlate
{
    TV_DECLARE_SERIAL(C197)

public:
    C197() = default;
    explicit C197(CModel* model);
    ~C197() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

// Weighed by the strip base from the two sizes below, unlike C197.
class C197d : public CStripPlate
{
    TV_DECLARE_SERIAL(C197d)

public:
    C197d() = default;
    explicit C197d(CModel* model);
    ~C197d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
};
