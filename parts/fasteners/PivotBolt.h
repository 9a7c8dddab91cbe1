#pragma once

#include "parts/fasteners/AllenBolt.h"

// A bolt with a plain pin between head and thread for a part to turn on.
// Add Nut puts its own nut on it (the catalogue entry after its own), and the
// nuts of that kind on it follow its colour changes.
class CPivotBolt : public CBolt
{
    TV_DECLARE_DYNAMIC(CPivotBolt)

public:
    CPivotBolt() = default;
    explicit CPivotBolt(CModel* model) : CBolt(model) {}
    ~CPivotBolt() override = default;

    // ---- the pivot bolt's own slots ----
    virtual double GetPivotLength() { return 0.0; }
    virtual double GetThreadLength() { return 0.0; }

    double GetLength() override { return GetPivotLength() + GetThreadLength(); }
    double GetHeadSlotDepth() override { return 0.03125; }
    double GetHeadRadius() override { return 0.15625; }
    int DrawGeometry(CRenderState& state) override;
    int AddNut(CView* view, CModel* model) override;
    int StoreColours(CModel* model, CColourMap& colours, int first) override;
    void ApplyColours(const CColourMap& colours, CModel* model) override;
};

// The same with the socket head.
class CAllenPivotBolt : public CAllenBolt
{
    TV_DECLARE_DYNAMIC(CAllenPivotBolt)

public:
    CAllenPivotBolt() = default;
    explicit CAllenPivotBolt(CModel* model) : CAllenBolt(model) {}
    ~CAllenPivotBolt() override = default;

    virtual double GetPivotLength() { return 0.0; }
    virtual double GetThreadLength() { return 0.0; }

    double GetLength() override { return GetPivotLength() + GetThreadLength(); }
    int DrawGeometry(CRenderState& state) override;
    int AddNut(CView* view, CModel* model) override;
    int StoreColours(CModel* model, CColourMap& colours, int first) override;
    void ApplyColours(const CColourMap& colours, CModel* model) override;
};

// The pin of length `pivot` from z = 0 and the thread beyond it.
void DrawPivotPinAndThread(CPart& bolt, CRenderState& state, double pivot, double thread);

class C147b : public CPivotBolt
{
    TV_DECLARE_SERIAL(C147b)

public:
    C147b() = default;
    explicit C147b(CModel* model);
    ~C147b() override = default;
    int GetCatalogueIndex() override;
    double GetPivotLength() override;
    double GetThreadLength() override;
    double GetWeight() override { return 2.0; }
};

class C147d : public CAllenPivotBolt
{
    TV_DECLARE_SERIAL(C147d)

public:
    C147d() = default;
    explicit C147d(CModel* model);
    ~C147d() override = default;
    int GetCatalogueIndex() override;
    double GetPivotLength() override;
    double GetThreadLength() override;
    double GetWeight() override { return 2.0; }
};

class C147f : public CAllenPivotBolt
{
    TV_DECLARE_SERIAL(C147f)

public:
    C147f() = default;
    explicit C147f(CModel* model);
    ~C147f() override = default;
    int GetCatalogueIndex() override;
    double GetPivotLength() override;
    double GetThreadLength() override;
    double GetWeight() override { return 2.0; }
};

class C147g : public CAllenPivotBolt
{
    TV_DECLARE_SERIAL(C147g)

public:
    C147g() = default;
    explicit C147g(CModel* model);
    ~C147g() override = default;
    int GetCatalogueIndex() override;
    double GetPivotLength() override;
    double GetThreadLength() override;
    double GetWeight() override { return 2.0; }
};

class C147h : public CPivotBolt
{
    TV_DECLARE_SERIAL(C147h)

public:
    C147h() = default;
    explicit C147h(CModel* model);
    ~C147h() override = default;
    int GetCatalogueIndex() override;
    double GetPivotLength() override;
    double GetThreadLength() override;
    double GetWeight() override { return 2.0; }
};

// Pallet pin: pin and head drawn from its mesh. The entry after it is no
// nut, so it takes the model's nut and keeps out of colour collection.
class C251 : public CPivotBolt
{
    TV_DECLARE_SERIAL(C251)

public:
    C251() = default;
    explicit C251(CModel* model);
    ~C251() override = default;

    int GetCatalogueIndex() override;
    double GetPivotLength() override { return 0.34375; }
    double GetThreadLength() override { return 0.15625; }
    double GetWeight() override { return 1.5; }
    int AddNut(CView* view, CModel* model) override { return CScrew::AddNut(view, model); }
    int StoreColours(CModel*, CColourMap&, int) override { return 0; }
    void ApplyColours(const CColourMap&, CModel*) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
