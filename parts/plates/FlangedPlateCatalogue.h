/*
 * Declares thirteen flanged plates, each with its own index, length, width, weight and reference
 * hole. Everything else is overridden only where a plate departs from its base: thickness, slot
 * length, hole inset, bends, holes, outline or placing. A plate without CreateDefaultBends folds
 * as its base does, by 90 degrees under CFlangedPlate or 45 under CObtuseFlangedPlate. To see how
 * a plate behaves, read its base class together with the overrides it lacks.
 */
#pragma once

#include "parts/plates/FlangedPlate.h"

// Needed only for the reference parameter of C051a::ApplyExtraTransform.
class CMatrixStack;

// The catalogue flanged plates: each answers its index and constants, and
// those with bends, outlines or hole layouts of their own build them.

class C051 : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051)

public:
    C051() = default;
    explicit C051(CModel* model);
    ~C051() override = default;

    int GetCatalogueIndex() override;
    // The length also places the folds wherever InsertEndFlanges is used: at 2.5 they lie at 0.75
    // either side of the middle, so changing it moves them.
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    // Adjusts the inherited hole layout through its constants; PlaceHoles itself is not overridden
    // here.
    double GetEndSlotLength() override;
    double GetEndHoleInset() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    // BuildNotchedOutline is open to overrides such as this one. It is static, so it cannot ask
    // for the thickness and has to be given it.
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class C051a : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051a)

public:
    C051a() = default;
    explicit C051a(CModel* model);
    ~C051a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The only plate here with a transform of its own. This answer and ApplyExtraTransform belong
    // together and should be changed as a pair.
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

class C051b : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051b)

public:
    C051b() = default;
    explicit C051b(CModel* model);
    ~C051b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    // Unlike C051, changes the inset of the end holes but not the length of the end slots.
    double GetEndHoleInset() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Declares no outline or hole layout, so both are inherited and follow from the constants and the
// bends are its one structural difference.
class C051c : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051c)

public:
    C051c() = default;
    explicit C051c(CModel* model);
    ~C051c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C051d : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051d)

public:
    C051d() = default;
    explicit C051d(CModel* model);
    ~C051d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    // Places its own holes, so the indices filled here have to agree with the hole count its
    // constructor sets up.
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Declares no thickness, so the inherited value applies to its outline and bends. Holes, outline
// and default bends are its own.
class C051e : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051e)

public:
    C051e() = default;
    explicit C051e(CModel* model);
    ~C051e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Overrides the same methods as C051b, but as a sibling, so the two can be changed independently.
class C051f : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C051f)

public:
    C051f() = default;
    explicit C051f(CModel* model);
    ~C051f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndHoleInset() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Takes its folds from CObtuseFlangedPlate: two lines of 45 degrees, set half an inch in from the
// ends by its own length.
class C051g : public CObtuseFlangedPlate
{
    TV_DECLARE_SERIAL(C051g)

public:
    C051g() = default;
    explicit C051g(CModel* model);
    ~C051g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    CHole* GetReferenceHole() override;
};

// The plainest user of CFlangedPlate here: default bends, outline and thickness are all inherited,
// so it folds by 90 degrees at both ends.
class C053 : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C053)

public:
    C053() = default;
    explicit C053(CModel* model);
    ~C053() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    CHole* GetReferenceHole() override;
};

class C160 : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C160)

public:
    C160() = default;
    explicit C160(CModel* model);
    ~C160() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    // Replaces the standard pair of folds. An override has to call CBendPart's version itself if
    // it wants that step, as CFlangedPlate does.
    void CreateDefaultBends() override;
};

// Overrides the same methods as C160, with no inheritance between them; a change meant for both
// must be made twice.
class C160d : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C160d)

public:
    C160d() = default;
    explicit C160d(CModel* model);
    ~C160d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

// Like C160 and C160d, leaves holes and outline to its base classes and supplies its own constants
// and bends.
class C160g : public CFlangedPlate
{
    TV_DECLARE_SERIAL(C160g)

public:
    C160g() = default;
    explicit C160g(CModel* model);
    ~C160g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class CA173 : public CObtuseFlangedPlate
{
    TV_DECLARE_SERIAL(CA173)

public:
    CA173() = default;
    explicit CA173(CModel* model);
    ~CA173() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    CHole* GetReferenceHole() override;
    // Overrides the 45 degree folds of its base, so a change to
    // CObtuseFlangedPlate::CreateDefaultBends reaches this plate only if the override calls it.
    void CreateDefaultBends() override;
    void PlaceHoles() override;
};
