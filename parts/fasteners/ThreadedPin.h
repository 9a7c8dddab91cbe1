#pragma once

#include "parts/fasteners/CatalogueClass.h"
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

#define TV_DECLARE_THREADED_PIN(name)                                                                        \
    TV_DECLARE_CATALOGUE_CLASS(name, CThreadedPin, double GetLength() override; double GetWeight() override; \
                               double GetThreadLength() override;)

TV_DECLARE_THREADED_PIN(C115)
TV_DECLARE_THREADED_PIN(C115a)

#undef TV_DECLARE_THREADED_PIN

// The pins' own square nuts.
#define TV_DECLARE_PIN_NUT(name) TV_DECLARE_CATALOGUE_CLASS(name, CSquareNut, )

TV_DECLARE_PIN_NUT(C115_A)
TV_DECLARE_PIN_NUT(C115a_A)

#undef TV_DECLARE_PIN_NUT
