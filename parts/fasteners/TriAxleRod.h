/*
 * Narrows the general rod to one family whose bodies come from meshes, and adds a separate headed
 * pin. The base answers the fitting questions (bore and hole kinds, radius, usable length), while
 * each leaf supplies its catalogue index and length. The usable length follows the leaf's
 * GetLength() but the mesh is looked up by index, so both must describe the same rod. The pin
 * derives from CScrew directly and inherits none of these overrides.
 */
#pragma once

#include "parts/fasteners/Rod.h"

// A rod of the tri-axle system, in metric lengths, drawn from its mesh: it
// also takes the tri-axle bores and holes, and all its length threads.
class CTriAxleRod : public CRod
{
    TV_DECLARE_DYNAMIC(CTriAxleRod)

public:
    // One millimetre in inches, 1 / 25.4; a 50 mm rod is 50 * kMillimetre, about 1.9685.
    static constexpr double kMillimetre = 0.03937007874015748;

    CTriAxleRod() = default;
    explicit CTriAxleRod(CModel* model);
    ~CTriAxleRod() override = default;

    int Accepts(CPart* part) override;
    // Answers for holes the same kinds that Accepts() takes for bores; change the two together so
    // that a rod fits both alike.
    int AcceptsHoleKind(int kind) override { return kind == 0 || kind == 2 ? 1 : 0; }
    double GetRadius() override { return 0.0815; }
    // No part of the length is held back, so a leaf whose GetLength() is 2 offers all 2.
    double GetUsableLength() override { return GetLength(); }
    // The mesh of the class's catalogue index.
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C315 : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C315)

public:
    C315() = default;
    explicit C315(CModel* model);
    ~C315() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C315a : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C315a)

public:
    C315a() = default;
    explicit C315a(CModel* model);
    ~C315a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C315b : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C315b)

public:
    C315b() = default;
    explicit C315b(CModel* model);
    ~C315b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C316 : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C316)

public:
    C316() = default;
    explicit C316(CModel* model);
    ~C316() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C316a : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C316a)

public:
    C316a() = default;
    explicit C316a(CModel* model);
    ~C316a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C316b : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C316b)

public:
    C316b() = default;
    explicit C316b(CModel* model);
    ~C316b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C317 : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C317)

public:
    C317() = default;
    explicit C317(CModel* model);
    ~C317() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C318c : public CTriAxleRod
{
    TV_DECLARE_SERIAL(C318c)

public:
    C318c() = default;
    explicit C318c(CModel* model);
    ~C318c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class CB634 : public CTriAxleRod
{
    TV_DECLARE_SERIAL(CB634)

public:
    CB634() = default;
    explicit CB634(CModel* model);
    ~CB634() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Pivot axle: a short headed pin drawn from its mesh; round holes only, and
// no nut.
class C260d : public CScrew
{
    TV_DECLARE_SERIAL(C260d)

public:
    C260d() = default;
    explicit C260d(CModel* model);
    ~C260d() override = default;

    int GetCatalogueIndex() override;
    // Length, weight and bounding radius are constants, not read from the mesh, so a changed mesh
    // needs them checked by hand.
    double GetLength() override { return 0.5; }
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 1.0; }
    // Stricter than CTriAxleRod: kind 2 is refused here.
    int AcceptsHoleKind(int kind) override { return kind == 0 ? 1 : 0; }
    void OnUpdateAddNut(CCmdUI* ui) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
