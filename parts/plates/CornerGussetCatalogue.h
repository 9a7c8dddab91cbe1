/*
 * Declares three parts that take their holes, outline, thickness and weight from CCornerGusset.
 * The first adds only its index; the other two also supply default bends and their own placing.
 */
#pragma once

#include "parts/plates/CornerGusset.h"

class CMatrixStack;

// The corner gusset and the two flanged brackets.

class C108 : public CCornerGusset
{
    TV_DECLARE_SERIAL(C108)

public:
    C108() = default;
    explicit C108(CModel* model);
    ~C108() override = default;

    int GetCatalogueIndex() override;
};

class C139 : public CCornerGusset
{
    TV_DECLARE_SERIAL(C139)

public:
    C139() = default;
    explicit C139(CModel* model);
    ~C139() override = default;

    int GetCatalogueIndex() override;
    void CreateDefaultBends() override;
    // Replaces the shift by (1.0, 0.5) in CCornerGusset, which would otherwise apply to the bent
    // part too.
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

class C139a : public CCornerGusset
{
    TV_DECLARE_SERIAL(C139a)

public:
    C139a() = default;
    explicit C139a(CModel* model);
    ~C139a() override = default;

    int GetCatalogueIndex() override;
    void CreateDefaultBends() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};
