#pragma once

#include "parts/fasteners/Rod.h"

// A rod with a flat-bottomed keyway on its +y side along its whole length,
// drawn as an extruded section with flat ends: no caps, so all of it
// threads holes. Its keyway always faces the same way.
class CKeywayRod : public CRod
{
    TV_DECLARE_DYNAMIC(CKeywayRod)

public:
    CKeywayRod() = default;
    explicit CKeywayRod(CModel* model);
    ~CKeywayRod() override = default;

    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    double GetShaftLength() override { return GetLength(); }
};

class C230 : public CKeywayRod
{
    TV_DECLARE_SERIAL(C230)

public:
    C230() = default;
    explicit C230(CModel* model);
    ~C230() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C230a : public CKeywayRod
{
    TV_DECLARE_SERIAL(C230a)

public:
    C230a() = default;
    explicit C230a(CModel* model);
    ~C230a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C230b : public CKeywayRod
{
    TV_DECLARE_SERIAL(C230b)

public:
    C230b() = default;
    explicit C230b(CModel* model);
    ~C230b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C230c : public CKeywayRod
{
    TV_DECLARE_SERIAL(C230c)

public:
    C230c() = default;
    explicit C230c(CModel* model);
    ~C230c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
