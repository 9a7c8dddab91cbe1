/*
 * Turns the shared CBearing and CTrunnion shapes into four serializable catalogue parts. A
 * subclass overrides just the values, bends or holes in which it differs, so a change to one of
 * the two bases reaches both of its parts here.
 */
#pragma once

#include "parts/plates/Bearing.h"
#include "parts/plates/Trunnion.h"

// The bearings and the trunnions.

class C116a : public CBearing
{
    TV_DECLARE_SERIAL(C116a)

public:
    C116a() = default;
    explicit C116a(CModel* model);
    ~C116a() override = default;

    int GetCatalogueIndex() override { return 472; }
    CHole* GetReferenceHole() override;
};

class C166 : public CBearing
{
    TV_DECLARE_SERIAL(C166)

public:
    C166() = default;
    explicit C166(CModel* model);
    ~C166() override = default;

    int GetCatalogueIndex() override { return 593; }
    double GetWeight() override { return 2.0; }
    CHole* GetReferenceHole() override;
    // CBearing's model constructor calls its own CreateDefaultBends by qualified name, so this
    // override is not reached from there; the bends of this class have to be made once the base is
    // constructed.
    void CreateDefaultBends() override;
};

class C126 : public CTrunnion
{
    TV_DECLARE_SERIAL(C126)

public:
    C126() = default;
    explicit C126(CModel* model);
    ~C126() override = default;

    int GetCatalogueIndex() override { return 486; }
    double GetWeight() override { return 4.8; }
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
};

class C126a : public CTrunnion
{
    TV_DECLARE_SERIAL(C126a)

public:
    C126a() = default;
    explicit C126a(CModel* model);
    ~C126a() override = default;

    int GetCatalogueIndex() override { return 487; }
    // The 16.0 keeps this out of integer division: 5.33, where 16 / 3 would give 5.
    double GetWeight() override { return 16.0 / 3; }
    void PlaceHoles() override;
};
