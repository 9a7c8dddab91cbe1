/*
 * Declares the concrete two-hole and corner brackets. Shape and hole placing come from the two
 * bases, while these classes add the catalogue index, the weight or thickness where it differs,
 * and the factory bends.
 */
#pragma once

#include "parts/strips/Bracket.h"

#include <array>

// The fishplates, small angle brackets and corner angle brackets.

class C010 : public CBracket
{
    TV_DECLARE_SERIAL(C010)

public:
    C010() = default;
    explicit C010(CModel* model);
    ~C010() override = default;

    int GetCatalogueIndex() override;
    // Needed here because CBracket sets no weight; the corner brackets share a fixed 2.5.
    double GetWeight() override;
};

class C012 : public CBracket
{
    TV_DECLARE_SERIAL(C012)

public:
    C012() = default;
    explicit C012(CModel* model);
    ~C012() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override;
    // A bracket that has bends no longer answers true for the shared shape key.
    void CreateDefaultBends() override;
};

class C012c : public CBracket
{
    TV_DECLARE_SERIAL(C012c)

public:
    C012c() = default;
    explicit C012c(CModel* model);
    ~C012c() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override;
    void CreateDefaultBends() override;
};

class C266 : public CBracket
{
    TV_DECLARE_SERIAL(C266)

public:
    C266() = default;
    explicit C266(CModel* model);
    ~C266() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override;
    void CreateDefaultBends() override;
};

class C513 : public CBracket
{
    TV_DECLARE_SERIAL(C513)

public:
    C513() = default;
    explicit C513(CModel* model);
    ~C513() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override;
    // The base outline asks for the thickness through this override, so the plate is built to it.
    double GetThickness() override;
};

class C154a : public CCornerAngleBracket
{
    TV_DECLARE_SERIAL(C154a)

public:
    C154a() = default;
    explicit C154a(CModel* model);
    ~C154a() override = default;

    int GetCatalogueIndex() override;
    // The base's InsertArmBends folds both arms, the -x arm first.
    void CreateDefaultBends() override;
};

class C154b : public CCornerAngleBracket
{
    TV_DECLARE_SERIAL(C154b)

public:
    C154b() = default;
    explicit C154b(CModel* model);
    ~C154b() override = default;

    int GetCatalogueIndex() override;
    void CreateDefaultBends() override;
    // Goes with ApplyExtraTransform, which C154a does not override.
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};
