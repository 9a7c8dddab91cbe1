#pragma once

#include "parts/fasteners/Rod.h"
#include "parts/fasteners/SquareNut.h"

// A short rod with a rounded tip, a square collar and a threaded end. It
// takes nuts and passes threaded holes, and Add Nut puts its own nut on it
// (the catalogue entry after its own), which follows its colour changes.
class CThreadedPin : public CRod
{
    TV_DECLARE_DYNAMIC(CThreadedPin)

public:
    static constexpr double kCollarLength = 0.09375;

    CThreadedPin() = default;
    explicit CThreadedPin(CModel* model) : CRod(model) {}
    ~CThreadedPin() override = default;

    // The length of the threaded end.
    virtual double GetThreadLength() { return 0.0; }

    int Accepts(CPart* part) override { return CScrew::Accepts(part); }
    int AcceptsHoleKind(int kind) override { return CScrew::AcceptsHoleKind(kind); }
    int AddNut(CView* view, CModel* model) override;
    void OnUpdateAddNut(CCmdUI* ui) override { CScrew::OnUpdateAddNut(ui); }
    double GetShaftLength() override { return GetLength() - GetEndCapHeight(); }
    double GetUsableLength() override;
    double GetBoundingRadius() override { return GetUsableLength(); }
    void ApplyColours(const CColourMap& colours, CModel* model) override;
    int StoreColours(CModel* model, CColourMap& colours, int first) override;
    int DrawGeometry(CRenderState& state) override;
};

class C115 : public CThreadedPin
{
    TV_DECLARE_SERIAL(C115)

public:
    C115() = default;
    explicit C115(CModel* model);
    ~C115() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetThreadLength() override;
};

class C115a : public CThreadedPin
{
    TV_DECLARE_SERIAL(C115a)

public:
    C115a() = default;
    explicit C115a(CModel* model);
    ~C115a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetThreadLength() override;
};

// The pins' own square nuts.

class C115_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C115_A)

public:
    C115_A() = default;
    explicit C115_A(CModel* model);
    ~C115_A() override = default;
    int GetCatalogueIndex() override;
};

class C115a_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C115a_A)

public:
    C115a_A() = default;
    explicit C115a_A(CModel* model);
    ~C115a_A() override = default;
    int GetCatalogueIndex() override;
};
